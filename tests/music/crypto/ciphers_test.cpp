/*
 * Checks the song container and the content file encryption against the openssl command line tool,
 * so that a mistake made alike in both directions of the game's own code still shows. Keys are
 * derived by the tool from the built-in settings. One test opens with openssl what the game
 * sealed, another reads with the game what openssl encrypted, and a third changes or shortens
 * containers and expects a refusal.
 */
#include "music/crypto/ciphers.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/settings/builtin_settings.h"
#include "music/content/crypto_helper.h"
#include "music/content/note_generation.h"
#include "music/crypto/prx_dex_compiler.h"
#include "support/music_files.h"
#include "support/shell.h"
#include "support/temp_dir.h"

namespace vrillo {
namespace {

// Two digits for each byte, as openssl takes its keys, salts and vectors.
std::string toHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

class CiphersTest : public testing::Test {
protected:
    // The input goes through a file because it may hold any byte. A failing command marks the test
    // as failed but still returns what was printed.
    Bytes openssl(const std::string& arguments, ByteView input = {}) {
        EXPECT_TRUE(writeFile(dir / "input", input));
        const ShellResult result = runShell(dir.path(), "openssl " + arguments + " < input");
        EXPECT_EQ(result.exitCode, 0);
        return {result.output.begin(), result.output.end()};
    }

    // Password and salt are passed as hex, so zero bytes and shell characters in them do no harm.
    // The length is in bytes.
    Bytes derive(const char* digest, ByteView password, ByteView salt, int iterations, int length) {
        return openssl(fmt::format(
            "kdf -binary -keylen {} -kdfopt digest:{} -kdfopt hexpass:{} -kdfopt hexsalt:{} -kdfopt iter:{} PBKDF2",
            length, digest, toHex(password), toHex(salt), iterations));
    }

    TempDir dir;
    // Notes at 1 and 2 s, clear of the lead-in and far enough apart for both to be kept.
    const Bytes plain = midiFileOf({"00 FF5103 0F4240", "64 903C64 64 3E64"});
};

TEST_F(CiphersTest, TheSongContainerOpensWithOpenssl) {
    const Bytes container = PrxDexCompiler::EncryptMidi(plain).value();
    // The container is a 12-byte nonce, the data at its plain length, and a 16-byte tag: 12 + 16 =
    // 28.
    ASSERT_EQ(container.size(), plain.size() + 28);
    const KeyMaterial& settings = builtinSettings().songKey;
    const Bytes key = derive("SHA256", asBytes(settings.passPhrase), settings.salt, 32767, 16);

    // The tool has no GCM, whose data is counter mode from block 2; the tag has a published test vector below.
    const std::string arguments =
        fmt::format("enc -d -aes-128-ctr -K {} -iv {}00000002", toHex(key), toHex(ByteView(container).first(12)));
    // Takes the data from between the nonce and the tag.
    EXPECT_EQ(openssl(arguments, ByteView(container).subspan(12, plain.size())), plain);
    EXPECT_EQ(Ciphers::sealAes128Gcm(Bytes(16), Bytes(12), Bytes(16)),
              fromHex("0388dace60b6a392f328c2b971b2fe78 ab6e47d42cec13bdf53a67b21257bddf"));
}

TEST_F(CiphersTest, OnlyAnUntouchedSongContainerDecrypts) {
    const Bytes container = PrxDexCompiler::EncryptMidi(plain).value();
    EXPECT_EQ(PrxDexCompiler::DecryptMidi(container), plain);
    // The key is the same both times, so the difference comes from a new nonce for each container.
    EXPECT_NE(PrxDexCompiler::EncryptMidi(plain), container);
    // An empty song makes a container of 28 bytes. It must give empty bytes, which is a result,
    // and not the empty optional of a refusal.
    EXPECT_EQ(PrxDexCompiler::DecryptMidi(PrxDexCompiler::EncryptMidi({}).value()), Bytes{});

    // One position in each part: 0 is in the nonce, 20 is byte 8 of the data, and the last is in
    // the tag.
    for (const std::size_t position : {std::size_t{0}, std::size_t{20}, container.size() - 1}) {
        Bytes changed = container;
        changed[position] ^= 1;
        EXPECT_FALSE(PrxDexCompiler::DecryptMidi(changed)) << position;
    }
    EXPECT_FALSE(PrxDexCompiler::DecryptMidi(plain));
    // One byte short of a nonce and a tag.
    EXPECT_FALSE(PrxDexCompiler::DecryptMidi(ByteView(container).first(27)));
}

TEST_F(CiphersTest, AContentFileFromOpensslGivesItsNotes) {
    const KeyMaterial& settings = builtinSettings().contentKey;
    // The password is the SHA-256 digest of the pass phrase, not the phrase itself. One derivation
    // of 48 bytes gives the 32-byte key and then the 16-byte initial vector.
    const Bytes stream =
        derive("SHA1", openssl("dgst -sha256 -binary", asBytes(settings.passPhrase)), settings.salt, 1000, 48);
    const Bytes content = openssl(fmt::format("enc -aes-256-cbc -K {} -iv {}", toHex(ByteView(stream).first(32)),
                                              toHex(ByteView(stream).last(16))),
                                  plain);

    EXPECT_EQ(CryptoHelper::DeCryptContentFile(content), plain);
    EXPECT_THROW(CryptoHelper::DeCryptContentFile(plain), std::runtime_error);
    std::size_t notes = 0;
    // LoadFileContent gets the encrypted bytes here and decrypts them itself, while other tests
    // give it plain MIDI.
    NoteGeneration::LoadFileContent(content, Difficulty::Easy, [&notes](const auto& list) { notes = list.size(); }, {});
    EXPECT_EQ(notes, 2);
}

}  // namespace
}  // namespace vrillo
