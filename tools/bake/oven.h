#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>

#include "bake/sources.h"

namespace bake {

// Tells whether the inputs of a job have changed.
class Hash {
public:
    Hash& Add(std::string_view content);
    uint64_t Value() const { return _value; }

private:
    uint64_t _value = 0;
};

// Contents by their paths in the baked folder.
using Outputs = std::map<std::string, std::string>;

struct Job {
    std::string name;  // unique
    Hash inputs;
    std::function<Outputs()> run;  // called on a worker thread
};

// Brings the folder up to date: runs the jobs whose inputs have changed or whose outputs are gone, and removes the
// files that no job makes. A second bake of the folder waits for the first. A failing job does not stop the others;
// their messages are thrown together at the end. Refuses a folder that holds something other than an earlier bake.
void Bake(const std::vector<Job>& jobs, const fs::path& folder, std::ostream& progress);

}  // namespace bake
