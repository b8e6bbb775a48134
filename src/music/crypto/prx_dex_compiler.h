#pragma once

#include <optional>
#include <string>

#include "engine/base/files.h"

/// The container of an imported song's note file: a 12-byte nonce, the AES-128-GCM ciphertext and a 16-byte tag.
/// Each call derives the key anew, which takes some milliseconds. A failure is not logged.
namespace vrillo::PrxDexCompiler {

std::optional<Bytes> EncryptMidi(ByteView plain);
std::optional<Bytes> DecryptMidi(ByteView container);

/// The pass phrase, from the built-in settings.
const std::string& ConvToStr();

}  // namespace vrillo::PrxDexCompiler
