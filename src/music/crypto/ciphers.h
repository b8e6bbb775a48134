#pragma once

#include <cstddef>

#include "engine/base/files.h"

/// The primitives behind the two encrypted file formats. They throw `std::runtime_error` on any failure.
namespace vrillo::Ciphers {

constexpr std::size_t GCM_TAG_SIZE = 16;

enum class Digest { Sha1, Sha256 };

Bytes sha256(ByteView data);
Bytes pbkdf2(Digest digest, ByteView password, ByteView salt, int iterations, std::size_t length);
Bytes secureRandom(std::size_t length);

/// The ciphertext followed by its tag. The key has 16 bytes and the nonce 12.
Bytes sealAes128Gcm(ByteView key, ByteView nonce, ByteView plain);
Bytes openAes128Gcm(ByteView key, ByteView nonce, ByteView sealed);
/// With PKCS#7 padding. The key has 32 bytes and the IV 16.
Bytes decryptAes256Cbc(ByteView key, ByteView iv, ByteView ciphertext);

}  // namespace vrillo::Ciphers
