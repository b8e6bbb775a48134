#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace vrillo {

/// From pairs of hex digits; spaces are ignored.
Bytes fromHex(std::string_view digits);

/// A MIDI file of format 1 around tracks whose events are given in hex.
Bytes midiFileOf(const std::vector<std::string>& tracks, int ticksPerQn = 100);

/// A drum-like burst of noise at `first` seconds and every `period` after it, in one channel.
std::vector<float> drumHits(double seconds, double first, double period, int sampleRate = 44100);

/// Encodes one channel with LAME; `channels` 2 puts it on both sides.
void writeMp3(const std::filesystem::path& path, std::span<const float> samples, int sampleRate = 44100,
              int channels = 2);
/// The music of an MP3 file that many times over, in one stream, as a player's long mix is. LAME encodes it once
/// without the tag that would give the length of one.
void writeRepeatedMp3(const std::filesystem::path& path, const std::filesystem::path& music, int times);

}  // namespace vrillo
