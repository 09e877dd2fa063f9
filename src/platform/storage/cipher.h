#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr size_t ECB_KEY_SIZE = 16;

// AES-128 in ECB mode with PKCS7 padding, under the first 16 bytes of the key: the format of table patches.
// Both throw std::invalid_argument for a shorter key. Decrypting is empty for a wrong length or padding.
std::string EncryptEcb(std::string_view key, std::string_view plain);
std::optional<std::string> DecryptEcb(std::string_view key, std::string_view encrypted);

// AES-256-GCM, under a key derived from the password and a new random salt each time.
std::string Seal(std::string_view password, std::string_view plain);
// Empty unless the bytes are exactly what Seal made under this password.
std::optional<std::string> Unseal(std::string_view password, std::string_view sealed);

}  // namespace platform
