#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace vrillo {

/// A 16-bit stereo WAV file, written as the sound comes.
class WavFile {
public:
    /// Throws `std::runtime_error` when the file cannot be made, as `append` does when it cannot be written.
    WavFile(std::filesystem::path path, std::uint32_t sampleRate);
    ~WavFile();
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;

    /// Left and right by turns.
    void append(std::span<const std::int16_t> samples);

private:
    void writeHeader();
    void checkWritten() const;

    std::filesystem::path path_;
    std::ofstream out_;
    std::uint32_t sampleRate_;
    std::uint32_t dataBytes_ = 0;
};

}  // namespace vrillo
