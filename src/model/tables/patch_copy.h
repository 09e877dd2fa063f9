#pragma once

#include <map>
#include <string>

#include "platform/core/singleton.h"

namespace model {

// What the stored table patch's folder holds, kept while that folder is known good, so that a data folder deleted
// under the running game can be given its patch back: without it, the preferences would name a patch that the next
// start can't find. Owned by the app; a few tens of kB. Needs the DataFolder.
class PatchCopy : public platform::Singleton<PatchCopy> {
public:
    // Copies every file of the folder as it is now: after a load that read it, or a download that swapped it in.
    // Holds nothing when that fails, which it logs.
    void Take();
    void Drop() { _files.clear(); }
    // Writes what it holds into the folder again, each file atomically. A failure is logged: the worst that follows is
    // a start on the built-in tables and a download.
    void WriteBack() const;

private:
    // By file name.
    std::map<std::string, std::string> _files;
};

}  // namespace model
