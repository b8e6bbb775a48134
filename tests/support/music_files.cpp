/*
 * Makes music for tests: MIDI bytes from hex text, bursts of synthetic noise, and MP3 files
 * encoded by the `lame` program. The encoding runs in a temporary folder, and its failure is
 * thrown as `std::runtime_error`.
 */
#include "support/music_files.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "support/shell.h"
#include "support/temp_dir.h"

namespace vrillo {

Bytes fromHex(std::string_view digits) {
    std::string packed(digits);
    std::erase(packed, ' ');
    Bytes bytes;
    for (std::size_t i = 0; i < packed.size(); i += 2) bytes.push_back(std::stoi(packed.substr(i, 2), nullptr, 16));
    return bytes;
}

Bytes midiFileOf(const std::vector<std::string>& tracks, int ticksPerQn) {
    std::string digits = fmt::format("4D546864 00000006 0001 {:04X} {:04X}", tracks.size(), ticksPerQn);
    // A track's length counts decoded bytes, not digits: "00 FF5103 0F4240" has 7 and is given the
    // length 00000007.
    for (const std::string& track : tracks) digits += fmt::format("4D54726B {:08X} {}", fromHex(track).size(), track);
    return fromHex(digits);
}

std::vector<float> drumHits(double seconds, double first, double period, int sampleRate) {
    // The generator has its default seed, so equal arguments give equal samples on each call.
    std::minstd_rand random;
    std::uniform_real_distribution<double> noise(-0.6, 0.6);
    std::vector<float> samples(std::lround(seconds * sampleRate));
    for (std::size_t i = std::lround(first * sampleRate); i < samples.size(); ++i) {
        const double sinceHit = std::fmod(static_cast<double>(i) / sampleRate - first, period);
        // The noise fades from each hit on: after 0.1 s it is down to exp(-1.2), about 30 percent.
        // Samples before `first` stay silent.
        samples[i] = static_cast<float>(noise(random) * std::exp(-sinceHit * 12));
    }
    return samples;
}

void writeMp3(const std::filesystem::path& path, std::span<const float> samples, int sampleRate, int channels) {
    Bytes pcm;
    for (const float sample : samples) {
        // Samples must lie between -1 and 1. Negative ones wrap to two's complement: -0.5 becomes
        // -16384, or 0xC000, and is stored low byte first as 00 C0.
        const auto value = static_cast<std::uint16_t>(std::lround(sample * 32767));
        for (int channel = 0; channel < channels; ++channel) {
            pcm.push_back(value & 0xFF);
            pcm.push_back(value >> 8);
        }
    }
    const TempDir dir;
    // LAME takes the rate in kHz, so 44100 is passed as 44.1. The command runs inside the
    // temporary folder, so `path` must be absolute, and it must not contain a single quote.
    const auto command = fmt::format("lame --quiet -f -r -s {0} --resample {0} -m {1} in.raw '{2}' 2>&1",
                                     sampleRate / 1000.0, channels == 1 ? 'm' : 'j', path.string());
    if (!writeFile(dir / "in.raw", pcm) || runShell(dir.path(), command).exitCode != 0)
        throw std::runtime_error("lame failed");
}

void writeRepeatedMp3(const std::filesystem::path& path, const std::filesystem::path& music, int times) {
    const TempDir dir;
    const auto command = fmt::format("lame --quiet -t --mp3input '{}' once.mp3 2>&1", music.string());
    const auto once = runShell(dir.path(), command).exitCode == 0 ? readFile(dir / "once.mp3") : std::nullopt;
    if (!once) throw std::runtime_error("lame failed");
    // The target is opened only once the encoded copy is in memory, so a failed encoding leaves an
    // existing file untouched.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int time = 0; time < times; ++time) out.write(reinterpret_cast<const char*>(once->data()), std::ssize(*once));
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace vrillo
