#pragma once

namespace platform {}

// The model is written in the platform's words, and so is everything that uses the model's.
namespace model {
using namespace platform;
}
