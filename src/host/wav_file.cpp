#include "host/wav_file.h"

#include <bit>
#include <stdexcept>
#include <utility>

namespace vrillo {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");

constexpr std::uint16_t PCM_FORMAT = 1;
constexpr std::uint16_t CHANNELS = 2;
constexpr std::uint16_t SAMPLE_BITS = 16;
constexpr std::uint16_t FRAME_BYTES = CHANNELS * SAMPLE_BITS / 8;
constexpr std::uint32_t FORMAT_CHUNK_BYTES = 16;
/// What the RIFF chunk holds besides the samples.
constexpr std::uint32_t HEADER_BYTES = 36;

template <class... Numbers>
void put(std::ostream& out, Numbers... numbers) {
    (out.write(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
}

}  // namespace

WavFile::WavFile(std::filesystem::path path, std::uint32_t sampleRate)
    : path_(std::move(path)), out_(path_, std::ios::binary), sampleRate_(sampleRate) {
    writeHeader();
    checkWritten();
}

WavFile::~WavFile() {
    out_.seekp(0);
    writeHeader();
}

void WavFile::append(std::span<const std::int16_t> samples) {
    const auto bytes = std::as_bytes(samples);
    out_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    dataBytes_ += bytes.size();
    checkWritten();
}

void WavFile::writeHeader() {
    put(out_ << "RIFF", HEADER_BYTES + dataBytes_);
    put(out_ << "WAVEfmt ", FORMAT_CHUNK_BYTES, PCM_FORMAT, CHANNELS, sampleRate_, sampleRate_ * FRAME_BYTES,
        FRAME_BYTES, SAMPLE_BITS);
    put(out_ << "data", dataBytes_);
}

void WavFile::checkWritten() const {
    if (!out_) throw std::runtime_error("cannot write the recording to " + path_.string());
}

}  // namespace vrillo
