/*
 * Checks that raw input is never accepted as an encrypted container, and that encrypting and
 * decrypting returns the same bytes.
 */
#include <algorithm>

#include "fuzz.h"
#include "music/crypto/prx_dex_compiler.h"

void vrillo::fuzz(ByteView input) {
    mustHold(!PrxDexCompiler::DecryptMidi(input));
    mustHold(
        std::ranges::equal(PrxDexCompiler::DecryptMidi(PrxDexCompiler::EncryptMidi(input).value()).value(), input));
}
