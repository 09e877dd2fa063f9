#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::Base64Utils {

// The standard alphabet, with padding.
std::string Encode(std::string_view bytes);

// White space is skipped. For text that is not Base64, TryDecode is empty and Decode throws std::invalid_argument.
std::optional<std::string> TryDecode(std::string_view text);
std::string Decode(std::string_view text);

}  // namespace platform::Base64Utils
