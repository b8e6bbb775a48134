/*
 * Seals and opens note files with AES-128-GCM under a key derived from the built-in pass phrase
 * and salt. Runtime errors from Ciphers end here and become an empty result.
 */
#include "music/crypto/prx_dex_compiler.h"

#include <stdexcept>

#include "core/settings/builtin_settings.h"
#include "music/crypto/ciphers.h"

namespace vrillo::PrxDexCompiler {
namespace {

constexpr std::size_t ALGORITHM_NONCE_SIZE = 12;
constexpr std::size_t ALGORITHM_KEY_SIZE = 16;
constexpr int PBKDF2_ITERATIONS = 32767;

Bytes deriveKey() {
    return Ciphers::pbkdf2(Ciphers::Digest::Sha256, asBytes(ConvToStr()), builtinSettings().songKey.salt,
                           PBKDF2_ITERATIONS, ALGORITHM_KEY_SIZE);
}

}  // namespace

const std::string& ConvToStr() {
    return builtinSettings().songKey.passPhrase;
}

std::optional<Bytes> EncryptMidi(ByteView plain) {
    try {
        // The container starts out as the nonce alone and is passed as such to the sealing. It is
        // drawn afresh on each call, since GCM must not reuse a nonce under one key.
        Bytes container = Ciphers::secureRandom(ALGORITHM_NONCE_SIZE);
        const Bytes sealed = Ciphers::sealAes128Gcm(deriveKey(), container, plain);
        container.insert(container.end(), sealed.begin(), sealed.end());
        return container;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<Bytes> DecryptMidi(ByteView container) {
    // The calls to first and subspan need these 28 bytes, the size of an empty file once sealed.
    if (container.size() < ALGORITHM_NONCE_SIZE + Ciphers::GCM_TAG_SIZE) return std::nullopt;
    try {
        return Ciphers::openAes128Gcm(deriveKey(), container.first(ALGORITHM_NONCE_SIZE),
                                      container.subspan(ALGORITHM_NONCE_SIZE));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace vrillo::PrxDexCompiler
