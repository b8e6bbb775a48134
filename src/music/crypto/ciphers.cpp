/*
 * Wraps OpenSSL's hashing, key derivation, random bytes and AES in functions that return byte
 * vectors. Failures that OpenSSL reports go through require, which turns them into exceptions. The
 * AES functions each set up a Cipher for one run; with GCM the tag is set before that run when
 * decrypting and fetched after it when encrypting.
 */
#include "music/crypto/ciphers.h"

#include <limits>
#include <memory>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace vrillo::Ciphers {
namespace {

void require(bool succeeded) {
    if (succeeded) return;
    // The error queue belongs to the thread, and TLS would take our entries for its own.
    ERR_clear_error();
    throw std::runtime_error("Cryptographic operation failed");
}

// OpenSSL takes lengths as int. The margin leaves room for the block by which output can exceed
// input.
int sizeOf(ByteView bytes) {
    require(bytes.size() <= std::numeric_limits<int>::max() - EVP_MAX_BLOCK_LENGTH);
    return static_cast<int>(bytes.size());
}

class Cipher {
public:
    enum Direction { Decrypt = 0, Encrypt = 1 };

    Cipher(const EVP_CIPHER* kind, Direction direction, ByteView key, ByteView iv) {
        // OpenSSL gets bare pointers without lengths, so a short key or IV would be read past its
        // end.
        require(context_ && sizeOf(key) == EVP_CIPHER_key_length(kind) && sizeOf(iv) == EVP_CIPHER_iv_length(kind));
        require(EVP_CipherInit_ex(context_.get(), kind, nullptr, key.data(), iv.data(), direction) == 1);
    }

    Bytes run(ByteView input) {
        Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
        int body = 0;
        int rest = 0;
        require(EVP_CipherUpdate(context_.get(), output.data(), &body, input.data(), sizeOf(input)) == 1);
        // When decrypting, this checks the padding of CBC or the tag of GCM; no plaintext is
        // returned before it has passed.
        require(EVP_CipherFinal_ex(context_.get(), output.data() + body, &rest) == 1);
        // A 32-byte CBC ciphertext made from 20 bytes gives a body of 16 and a rest of 4.
        output.resize(body + rest);
        return output;
    }

    void exchangeTag(int command, std::span<std::uint8_t> tag) {
        require(EVP_CIPHER_CTX_ctrl(context_.get(), command, sizeOf(tag), tag.data()) == 1);
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

Bytes sha256(ByteView data) {
    Bytes hash(EVP_MD_size(EVP_sha256()));
    require(EVP_Digest(data.data(), data.size(), hash.data(), nullptr, EVP_sha256(), nullptr) == 1);
    return hash;
}

Bytes pbkdf2(Digest digest, ByteView password, ByteView salt, int iterations, std::size_t length) {
    Bytes key(length);
    require(PKCS5_PBKDF2_HMAC(asText(password).data(), sizeOf(password), salt.data(), sizeOf(salt), iterations,
                              digest == Digest::Sha1 ? EVP_sha1() : EVP_sha256(), sizeOf(key), key.data()) == 1);
    return key;
}

Bytes secureRandom(std::size_t length) {
    Bytes bytes(length);
    require(RAND_bytes(bytes.data(), sizeOf(bytes)) == 1);
    return bytes;
}

// The tag exists only once run has finished. A nonce must never serve twice under the same key.
Bytes sealAes128Gcm(ByteView key, ByteView nonce, ByteView plain) {
    Cipher cipher(EVP_aes_128_gcm(), Cipher::Encrypt, key, nonce);
    Bytes sealed = cipher.run(plain);
    sealed.resize(sealed.size() + GCM_TAG_SIZE);
    cipher.exchangeTag(EVP_CTRL_GCM_GET_TAG, std::span(sealed).last(GCM_TAG_SIZE));
    return sealed;
}

Bytes openAes128Gcm(ByteView key, ByteView nonce, ByteView sealed) {
    require(sealed.size() >= GCM_TAG_SIZE);
    Bytes tag(sealed.end() - GCM_TAG_SIZE, sealed.end());
    Cipher cipher(EVP_aes_128_gcm(), Cipher::Decrypt, key, nonce);
    // The tag has to be set before run, whose last step compares it.
    cipher.exchangeTag(EVP_CTRL_GCM_SET_TAG, tag);
    return cipher.run(sealed.first(sealed.size() - GCM_TAG_SIZE));
}

Bytes decryptAes256Cbc(ByteView key, ByteView iv, ByteView ciphertext) {
    return Cipher(EVP_aes_256_cbc(), Cipher::Decrypt, key, iv).run(ciphertext);
}

}  // namespace vrillo::Ciphers
