/*
 * Writes a header that states no sound yet, then the samples as they come, and on closing goes
 * back to state the real size. `dataBytes_` carries the count from one step to the next.
 */
#include "host/wav_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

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
// 4294967295 - 36 is 4294967259, and whole frames of 4 bytes make that 4294967256.
static_assert(WavFile::MOST_BYTES ==
              (std::numeric_limits<std::uint32_t>::max() - HEADER_BYTES) / FRAME_BYTES * FRAME_BYTES);
constexpr double BYTES_IN_A_GIB = 1 << 30;

// Writes each number as it lies in memory, so the type of an argument decides how many bytes its
// field takes.
template <class... Numbers>
void put(std::ostream& out, Numbers... numbers) {
    (out.write(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
}

}  // namespace

WavFile::WavFile(std::filesystem::path path, std::uint32_t sampleRate, std::uint64_t room)
    : path_(std::move(path)), out_(path_, std::ios::binary), sampleRate_(sampleRate), room_(room) {
    writeHeader();
    checkWritten();
}

WavFile::~WavFile() {
    try {
        close();
    } catch (const std::runtime_error&) {
        // Only a recording that ends well is closed by its owner.
    }
}

void WavFile::append(std::span<const std::int16_t> samples) {
    const auto bytes = std::as_bytes(samples);
    // Rounded down to whole frames: with 10 bytes of room left, 8 are written. `dataBytes_` never
    // passes `room_`, so the difference cannot wrap round.
    const std::size_t kept = std::min<std::uint64_t>(bytes.size(), room_ - dataBytes_) / FRAME_BYTES * FRAME_BYTES;
    out_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(kept));
    // Counted before the error for a full file is thrown, so that closing still states what was
    // kept.
    dataBytes_ += kept;
    checkWritten();
    if (kept < bytes.size()) {
        throw std::runtime_error(
            fmt::format("the recording {} is full: it holds {:.2f} GiB of sound, the most that its header can state",
                        path_.string(), static_cast<double>(room_) / BYTES_IN_A_GIB));
    }
}

void WavFile::close() {
    // The destructor closes again after an owner who has closed already, and then there is nothing
    // to do.
    if (!out_.is_open()) return;
    out_.seekp(0);
    // A pipe keeps the header that it began with.
    if (out_.fail()) {
        // Otherwise the check below would take the failed seek for a failed write.
        out_.clear();
    } else {
        writeHeader();
    }
    out_.close();
    // Checked only after closing, since that writes out what is still in the buffer.
    checkWritten();
}

void WavFile::writeHeader() {
    const auto dataBytes = static_cast<std::uint32_t>(dataBytes_);
    put(out_ << "RIFF", HEADER_BYTES + dataBytes);
    // At 44100 Hz the bytes per second come to 44100 * 4 = 176400.
    put(out_ << "WAVEfmt ", FORMAT_CHUNK_BYTES, PCM_FORMAT, CHANNELS, sampleRate_, sampleRate_ * FRAME_BYTES,
        FRAME_BYTES, SAMPLE_BITS);
    put(out_ << "data", dataBytes);
}

void WavFile::checkWritten() const {
    if (!out_) {
        throw std::runtime_error(
            fmt::format("cannot write the recording to {}: {}", path_.string(), std::strerror(errno)));
    }
}

}  // namespace vrillo
