#pragma once

#include <linux/capability.h>

// While one exists, the calling thread is held to each file's rights, as a player is, even when the tests run with
// the rights to pass over them: a file of mode 000 then can't be read, as on the player's machine.
class WithoutFileRights {
public:
    WithoutFileRights();
    WithoutFileRights(const WithoutFileRights&) = delete;
    WithoutFileRights& operator=(const WithoutFileRights&) = delete;
    ~WithoutFileRights();

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _had[_LINUX_CAPABILITY_U32S_3]{};
};
