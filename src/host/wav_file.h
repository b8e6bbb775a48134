#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace vrillo {

/// A 16-bit stereo WAV file, written as the sound comes.
class WavFile {
public:
    /// The most sound, in whole frames, whose sizes the header can state: 6 h 45 min at 44.1 kHz.
    static constexpr std::uint64_t MOST_BYTES = 4'294'967'256;

    /// Throws `std::runtime_error` when the file cannot be made. It holds at most `room` bytes of sound.
    WavFile(std::filesystem::path path, std::uint32_t sampleRate, std::uint64_t room = MOST_BYTES);
    ~WavFile();
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;

    /// Left and right by turns. Throws `std::runtime_error` when the file cannot be written, or when it is full: then
    /// it keeps what fits.
    void append(std::span<const std::int16_t> samples);
    /// States the sizes in the header, where the file can be rewound. Throws `std::runtime_error` when that fails.
    void close();

private:
    void writeHeader();
    void checkWritten() const;

    std::filesystem::path path_;
    std::ofstream out_;
    std::uint32_t sampleRate_;
    std::uint64_t room_;
    std::uint64_t dataBytes_ = 0;
};

}  // namespace vrillo
