#pragma once

#include "engine/base/files.h"

/// A content file is the bare AES-256-CBC ciphertext of a MIDI file. A failure throws `std::runtime_error`.
namespace vrillo::CryptoHelper {

Bytes DeCryptContentFile(ByteView bytes);
/// Key and IV are derived from the password and the salt of the built-in settings.
Bytes AES_Decrypt(ByteView cipherBytes, ByteView password);

}  // namespace vrillo::CryptoHelper
