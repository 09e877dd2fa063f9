#pragma once

#include "bake/oven.h"

namespace bake {

// The jobs that turn the project's assets/ into what the game loads. Throws SourceError for a
// mistake in the art, and platform::FileError.
std::vector<Job> PlanJobs(const fs::path& project);

}  // namespace bake
