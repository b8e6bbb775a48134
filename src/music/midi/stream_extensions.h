#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/files.h"

/// The numbers of the MIDI file format. A reader takes its bytes off the front of the view that it is given.
namespace vrillo::midi::StreamExtensions {

constexpr std::uint32_t MAX_MULTI_BYTE = 0x0FFFFFFF;

// Bytes missing at the end of the data count as 0.
std::uint8_t ReadUInt8(ByteView& in);
std::uint16_t ReadUInt16BE(ByteView& in);
std::uint16_t ReadUInt16LE(ByteView& in);
std::uint32_t ReadUInt24BE(ByteView& in);
std::uint32_t ReadUInt32BE(ByteView& in);
std::int32_t ReadInt32BE(ByteView& in);
/// Shortened to what remains.
ByteView ReadBytes(ByteView& in, std::size_t count);
/// A variable-length number. Throws `std::runtime_error` when it does not end within four bytes or within the data.
std::uint32_t ReadMidiMultiByte(ByteView& in);

void WriteBE(Bytes& out, std::uint16_t value);
void WriteBE(Bytes& out, std::uint32_t value);
// These throw `std::out_of_range` for a value that would not read back.
void WriteUInt24BE(Bytes& out, std::uint32_t value);
void WriteMidiMultiByte(Bytes& out, std::uint64_t value);

}  // namespace vrillo::midi::StreamExtensions
