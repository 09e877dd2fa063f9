/*
 * Encrypts and decrypts byte strings with OpenSSL in two formats: bare ECB blocks, and sealed
 * bytes that carry their own salt, nonce and tag. Both go through one wrapper, set up with a key
 * and direction and then run once over the whole input. Data that fails its padding or tag check
 * comes back as an empty optional, while a failure of the library's set-up throws. For sealed
 * bytes the order matters: the tag is set before decryption finishes, and read only after
 * encryption has.
 */
#include "platform/storage/cipher.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace platform {

namespace {

// Sealed bytes are the magic, the salt, the nonce, the cipher text and the tag.
constexpr std::string_view MAGIC = "PAW1";
constexpr size_t SALT_SIZE = 16;
constexpr size_t NONCE_SIZE = 12;
constexpr size_t HEADER_SIZE = MAGIC.size() + SALT_SIZE + NONCE_SIZE;
constexpr size_t TAG_SIZE = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool worked) {
    if (!worked) throw std::runtime_error("the cipher library failed");
}

class Cipher {
public:
    // The key's length isn't checked here: OpenSSL reads as many bytes as the kind needs, so Ecb
    // and Gcm must see to it first.
    Cipher(const EVP_CIPHER* kind, Direction direction, std::string_view key, std::string_view nonce = {}) {
        Require(_context &&
                EVP_CipherInit_ex(_context.get(), kind, nullptr, In(key), In(nonce), direction == Direction::Encrypt));
    }

    // Empty when the padding or the tag is wrong.
    std::optional<std::string> Run(std::string_view input) {
        // Padding can make the output longer than the input: 16 bytes encrypted in ECB mode become
        // 32.
        std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int body = 0;
        int tail = 0;
        Require(EVP_CipherUpdate(_context.get(), Out(output), &body, In(input), static_cast<int>(input.size())));
        // When decrypting, the padding or tag is checked only here, so what was already decrypted
        // is dropped on failure.
        if (!EVP_CipherFinal_ex(_context.get(), Out(output) + body, &tail)) return std::nullopt;
        output.resize(body + tail);
        return output;
    }

    std::string Tag() {
        std::string tag(TAG_SIZE, '\0');
        // The call can return a negative number on failure, which would pass for true without the
        // comparison.
        Require(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag.data()) > 0);
        return tag;
    }

    void ExpectTag(std::string tag) {
        Require(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()) > 0);
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

Cipher Ecb(Direction direction, std::string_view key) {
    if (key.size() < ECB_KEY_SIZE) throw std::invalid_argument("the cipher's key needs 16 bytes");
    return Cipher(EVP_aes_128_ecb(), direction, key);
}

// The key depends on the whole header, which authenticates that too. One HMAC will do: the password is a long random
// setting, not something that a person chose, so stretching it would only slow every save down.
Cipher Gcm(Direction direction, std::string_view password, std::string_view header) {
    std::string key(32, '\0');
    Require(HMAC(EVP_sha256(), password.data(), static_cast<int>(password.size()), In(header), header.size(), Out(key),
                 nullptr));
    // The nonce is the header's last 12 bytes, from offset 20 of 32.
    return Cipher(EVP_aes_256_gcm(), direction, key, header.substr(HEADER_SIZE - NONCE_SIZE));
}

}  // namespace

std::string EncryptEcb(std::string_view key, std::string_view plain) {
    return Ecb(Direction::Encrypt, key).Run(plain).value();
}

std::optional<std::string> DecryptEcb(std::string_view key, std::string_view encrypted) {
    return Ecb(Direction::Decrypt, key).Run(encrypted);
}

std::string Seal(std::string_view password, std::string_view plain) {
    std::string header(MAGIC);
    header.resize(HEADER_SIZE);
    Require(RAND_bytes(Out(header) + MAGIC.size(), SALT_SIZE + NONCE_SIZE) == 1);

    Cipher cipher = Gcm(Direction::Encrypt, password, header);
    // Run has to finish before Tag is called, so it gets a statement of its own: the operands of +
    // may be evaluated in any order.
    const std::string body = cipher.Run(plain).value();
    return header + body + cipher.Tag();
}

std::optional<std::string> Unseal(std::string_view password, std::string_view sealed) {
    // The shortest sealed text, that of an empty plain text, is 32 + 16 = 48 bytes. Checking this
    // first keeps the subtractions below from wrapping round.
    if (sealed.size() < HEADER_SIZE + TAG_SIZE || !sealed.starts_with(MAGIC)) return std::nullopt;

    Cipher cipher = Gcm(Direction::Decrypt, password, sealed.substr(0, HEADER_SIZE));
    cipher.ExpectTag(std::string(sealed.substr(sealed.size() - TAG_SIZE)));
    return cipher.Run(sealed.substr(HEADER_SIZE, sealed.size() - HEADER_SIZE - TAG_SIZE));
}

}  // namespace platform
