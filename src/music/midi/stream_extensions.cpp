/*
 * Converts between the bytes of a MIDI file and numbers. Readers shrink the view they are given,
 * so successive calls walk through the data, and they go through ReadBytes, which stops at the end
 * instead of running past it. Writers append to the output; the two whose format is narrower than
 * their parameter check the value before the first byte goes out.
 */
#include "music/midi/stream_extensions.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace vrillo::midi::StreamExtensions {
namespace {

constexpr int MAX_MULTI_BYTE_LENGTH = 4;
constexpr int GROUP_BITS = 7;
constexpr std::uint8_t GROUP_MASK = 0x7F;
constexpr std::uint8_t MORE_FOLLOWS = 0x80;

// Each byte missing at the end shifts in a zero: a lone 0x12 read with length 2 gives 0x1200.
std::uint32_t readBigEndian(ByteView& in, int length) {
    std::uint32_t value = 0;
    for (int i = 0; i < length; ++i) value = value << 8 | ReadUInt8(in);
    return value;
}

void writeBigEndian(Bytes& out, std::uint32_t value, int length) {
    for (int i = length - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

void requireAtMost(std::uint64_t value, std::uint64_t limit) {
    if (value > limit) throw std::out_of_range(fmt::format("{} is too large for a MIDI file", value));
}

}  // namespace

std::uint8_t ReadUInt8(ByteView& in) {
    return in.empty() ? 0 : ReadBytes(in, 1).front();
}

std::uint16_t ReadUInt16BE(ByteView& in) {
    return static_cast<std::uint16_t>(readBigEndian(in, 2));
}

std::uint16_t ReadUInt16LE(ByteView& in) {
    // Read in its own statement, because C++ does not fix the order in which the operands of | are
    // evaluated.
    const std::uint8_t low = ReadUInt8(in);
    return static_cast<std::uint16_t>(ReadUInt8(in) << 8 | low);
}

std::uint32_t ReadUInt24BE(ByteView& in) {
    return readBigEndian(in, 3);
}

std::uint32_t ReadUInt32BE(ByteView& in) {
    return readBigEndian(in, 4);
}

std::int32_t ReadInt32BE(ByteView& in) {
    return static_cast<std::int32_t>(ReadUInt32BE(in));
}

ByteView ReadBytes(ByteView& in, std::size_t count) {
    const ByteView block = in.first(std::min(count, in.size()));
    in = in.subspan(block.size());
    return block;
}

std::uint32_t ReadMidiMultiByte(ByteView& in) {
    std::uint32_t value = 0;
    for (int i = 0; i < MAX_MULTI_BYTE_LENGTH && !in.empty(); ++i) {
        const std::uint8_t byte = ReadUInt8(in);
        value = value << GROUP_BITS | (byte & GROUP_MASK);
        if (!(byte & MORE_FOLLOWS)) return value;
    }
    // Also reached when the data ends before a byte with a clear top bit, and at once for an empty
    // view.
    throw std::runtime_error("Variable-length MIDI number > 4 bytes");
}

void WriteBE(Bytes& out, std::uint16_t value) {
    writeBigEndian(out, value, 2);
}

void WriteBE(Bytes& out, std::uint32_t value) {
    writeBigEndian(out, value, 4);
}

void WriteUInt24BE(Bytes& out, std::uint32_t value) {
    requireAtMost(value, 0xFFFFFF);
    writeBigEndian(out, value, 3);
}

void WriteMidiMultiByte(Bytes& out, std::uint64_t value) {
    requireAtMost(value, MAX_MULTI_BYTE);
    for (int shift = GROUP_BITS * (MAX_MULTI_BYTE_LENGTH - 1); shift > 0; shift -= GROUP_BITS) {
        // Leading zero groups are skipped: 200 becomes 0x81 0x48, from 200 >> 7 = 1 with the top
        // bit set, then 200 & 0x7F = 72.
        if (value >> shift != 0) out.push_back((value >> shift & GROUP_MASK) | MORE_FOLLOWS);
    }
    out.push_back(value & GROUP_MASK);
}

}  // namespace vrillo::midi::StreamExtensions
