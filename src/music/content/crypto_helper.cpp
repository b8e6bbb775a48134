/*
 * Decrypts content files with a key that comes wholly from the built-in settings: the pass phrase
 * is hashed with SHA-256, and the hash serves as the PBKDF2 password.
 */
#include "music/content/crypto_helper.h"

#include "core/settings/builtin_settings.h"
#include "music/crypto/ciphers.h"

namespace vrillo::CryptoHelper {
namespace {

constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t IV_SIZE = 16;
constexpr int ITERATIONS = 1000;

}  // namespace

Bytes DeCryptContentFile(ByteView bytes) {
    return AES_Decrypt(bytes, Ciphers::sha256(asBytes(builtinSettings().contentKey.passPhrase)));
}

Bytes AES_Decrypt(ByteView cipherBytes, ByteView password) {
    // One derivation yields 48 bytes, the first 32 as the key and the last 16 as the IV.
    const Bytes derived = Ciphers::pbkdf2(Ciphers::Digest::Sha1, password, builtinSettings().contentKey.salt,
                                          ITERATIONS, KEY_SIZE + IV_SIZE);
    return Ciphers::decryptAes256Cbc(ByteView(derived).first(KEY_SIZE), ByteView(derived).last(IV_SIZE), cipherBytes);
}

}  // namespace vrillo::CryptoHelper
