#include "support/without_file_rights.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <system_error>

namespace {

// The rights that pass over a file's own: to read and write any file, and to read and look into any folder.
constexpr unsigned OVER_FILE_RIGHTS = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

}  // namespace

// Only the effective set loses them, so that they can be had back.
WithoutFileRights::WithoutFileRights() {
    if (syscall(SYS_capget, &_header, _had) != 0) throw std::system_error(errno, std::generic_category(), "capget");
    __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3];
    std::copy(std::begin(_had), std::end(_had), held);
    held[0].effective &= ~OVER_FILE_RIGHTS;
    if (syscall(SYS_capset, &_header, held) != 0) throw std::system_error(errno, std::generic_category(), "capset");
}

// The tests after it would run held to the rights that they do not expect.
WithoutFileRights::~WithoutFileRights() {
    if (syscall(SYS_capset, &_header, _had) != 0) std::abort();
}
