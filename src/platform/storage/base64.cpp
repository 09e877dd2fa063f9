/*
 * Puts strings around OpenSSL's block functions. Run allots the room and cuts the output to the
 * length reported, TryDecode checks the text more strictly than OpenSSL does, and Decode turns a
 * refusal into an exception.
 */
#include "platform/storage/base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform::Base64Utils {

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

using Convert = int (*)(unsigned char*, const unsigned char*, int);

std::string Run(Convert convert, std::string_view input, size_t room) {
    std::string output(room, '\0');
    output.resize(convert(reinterpret_cast<unsigned char*>(output.data()),
                          reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size())));
    return output;
}

}  // namespace

// OpenSSL also writes a closing zero byte: 4 bytes make 8 digits and need 9, which is 4 / 3 * 4 +
// 5.
std::string Encode(std::string_view bytes) { return Run(EVP_EncodeBlock, bytes, bytes.size() / 3 * 4 + 5); }

std::optional<std::string> TryDecode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes padding anywhere, and decodes it as zeros.
    const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // Only the padding may lie outside the alphabet: "QQ==" has its first such character at 2 and
    // passes, "Q=Q=" has it at 1, before 3, and is refused. Empty text passes and gives no bytes.
    if (digits.size() % 4 != 0 || digits.find_first_not_of(ALPHABET) < digits.size() - padding) return std::nullopt;

    std::string bytes = Run(EVP_DecodeBlock, digits, digits.size() / 4 * 3);
    // Four digits always decode to three bytes, so "QQ==" gives "A" and two zeros, which are cut
    // off here.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Decode(std::string_view text) {
    std::optional<std::string> bytes = TryDecode(text);
    if (!bytes) throw std::invalid_argument("the text is not Base64");
    return std::move(*bytes);
}

}  // namespace platform::Base64Utils
