#include "engine/audio/mp3_frames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vrillo {
namespace {

constexpr std::size_t HEADER_BYTES = 4;
/// The check sum after the header of a protected frame.
constexpr std::size_t CRC_BYTES = 2;
constexpr std::size_t ID3V2_HEADER_BYTES = 10;
constexpr std::uint8_t ID3V2_HAS_FOOTER = 0x10;
constexpr std::size_t ID3V1_BYTES = 128;
/// The six digits of a Lyrics3 v2 tag's size, and its closing "LYRICS200".
constexpr std::size_t LYRICS3_END_BYTES = 15;
constexpr std::size_t LYRICS3_SIZE_DIGITS = 6;
constexpr std::size_t APE_FOOTER_BYTES = 32;
constexpr std::uint32_t APE_HAS_HEADER = 1U << 31;
/// Bit 0 of the Xing tag's flags: a frame count follows them.
constexpr std::uint32_t XING_HAS_FRAMES = 1;
/// How far after ID3v2 tags the first frame is looked for, in bytes. Taggers may leave padding that their size does
/// not count; a longer gap is a damaged file.
constexpr std::uint64_t RESYNC_BYTES = 4 * 1024;
/// What the file source reads at a time, in bytes.
constexpr std::size_t WINDOW_BYTES = 64 * 1024;
/// How far the first frame of a player's file is looked for after its tags or its start, in bytes: past junk, or
/// past a frame cut short by the start of the file.
constexpr std::uint64_t JUNK_BYTES = 4 * 1024;
/// How much audio the frames that begin a stream add up to, where the stream is longer, so that chance bytes that
/// look like a frame header are not taken for one.
constexpr int RUN_SECONDS = 1;
/// The largest frame at the free bit rate that decoders take, in bytes.
constexpr std::size_t MAX_FREE_FRAME_BYTES = 4096;
constexpr std::size_t RIFF_HEADER_BYTES = 12;
constexpr std::size_t CHUNK_HEADER_BYTES = 8;
/// The format tag of a WAVE file that holds an MPEG layer 3 stream in its data chunk.
constexpr std::uint16_t WAVE_FORMAT_MPEG_LAYER_3 = 0x55;
/// How many chunks of a WAVE file are passed over before its data.
constexpr int MAX_WAVE_CHUNKS = 64;

enum Version { MPEG_2_5 = 0, MPEG_2 = 2, MPEG_1 = 3 };
enum Layer { LAYER_3 = 1, LAYER_2 = 2, LAYER_1 = 3 };

/// In kbit/s, by bit-rate index; index 0 is the free rate.
constexpr std::array<std::array<int, 15>, 3> MPEG_1_RATES{{
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
}};
constexpr std::array<std::array<int, 15>, 3> MPEG_2_RATES{{
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
}};
constexpr std::array<int, 3> MPEG_1_SAMPLE_RATES{44100, 48000, 32000};

struct Header {
    int version = 0;
    int layer = 0;
    int sampleRate = 0;
    bool mono = false;
    bool hasCrc = false;
    /// 0 at the free bit rate.
    std::size_t bytes = 0;
    /// Of the padding, which `bytes` counts.
    std::size_t padding = 0;
    /// In each channel.
    int samples = 0;

    bool sameStreamAs(const Header& other) const {
        return version == other.version && layer == other.layer && sampleRate == other.sampleRate;
    }
};

std::optional<Header> headerOf(ByteView bytes) {
    if (bytes.size() < HEADER_BYTES || bytes[0] != 0xFF || (bytes[1] & 0xE0) != 0xE0) return std::nullopt;
    Header header{.version = (bytes[1] >> 3) & 3, .layer = (bytes[1] >> 1) & 3};
    const int rateIndex = bytes[2] >> 4;
    const int sampleRateIndex = (bytes[2] >> 2) & 3;
    if (header.version == 1 || header.layer == 0 || rateIndex == 15 || sampleRateIndex == 3) return std::nullopt;

    const int shift = header.version == MPEG_1 ? 0 : header.version == MPEG_2 ? 1 : 2;
    header.sampleRate = MPEG_1_SAMPLE_RATES[sampleRateIndex] >> shift;
    header.hasCrc = (bytes[1] & 1) == 0;
    header.mono = (bytes[3] >> 6) == 3;
    const int padding = (bytes[2] >> 1) & 1;
    const auto& rates = header.version == MPEG_1 ? MPEG_1_RATES : MPEG_2_RATES;
    const long bitRate = rates[header.layer - 1][rateIndex] * 1000L;
    const bool halfFrames = header.layer == LAYER_3 && header.version != MPEG_1;
    if (header.layer == LAYER_1) {
        header.bytes = (12 * bitRate / header.sampleRate + padding) * 4;
        header.padding = padding * 4;
        header.samples = 384;
    } else {
        header.bytes = (halfFrames ? 72 : 144) * bitRate / header.sampleRate + padding;
        header.padding = padding;
        header.samples = halfFrames ? 576 : 1152;
    }
    if (bitRate == 0) header.bytes = 0;
    return header;
}

std::uint32_t bigEndian(ByteView bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

std::uint32_t littleEndian(ByteView bytes) {
    return std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[1]} << 8 | bytes[0];
}

bool startsWith(ByteView bytes, std::string_view text) {
    return asText(bytes).starts_with(text);
}

class MemorySource {
public:
    explicit MemorySource(ByteView bytes) : bytes_(bytes) {}

    std::uint64_t size() const { return bytes_.size(); }
    /// Fewer bytes than asked for at the end.
    ByteView at(std::uint64_t offset, std::size_t count) {
        if (offset >= bytes_.size()) return {};
        return bytes_.subspan(offset, std::min<std::uint64_t>(count, bytes_.size() - offset));
    }

private:
    ByteView bytes_;
};

class FileSource {
public:
    explicit FileSource(const std::filesystem::path& path) : file_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat status {};
        if (file_ >= 0 && ::fstat(file_, &status) == 0 && S_ISREG(status.st_mode)) {
            regular_ = true;
            size_ = status.st_size;
        }
    }
    ~FileSource() {
        if (file_ >= 0) ::close(file_);
    }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::uint64_t size() const { return size_; }
    /// A regular file, opened.
    bool readable() const { return regular_; }
    /// Fewer bytes than asked for at the end, or where the file cannot be read. The window is read forwards from the
    /// offset, or, for a walk backwards through closing tags, so that it ends with the bytes asked for.
    ByteView at(std::uint64_t offset, std::size_t count) {
        if (offset < start_ || offset + count > start_ + filled_) {
            const std::uint64_t end = offset + count;
            start_ = offset >= start_ ? offset : end > WINDOW_BYTES ? end - WINDOW_BYTES : 0;
            const ssize_t read = ::pread(file_, window_.data(), window_.size(), static_cast<off_t>(start_));
            filled_ = read > 0 ? static_cast<std::size_t>(read) : 0;
            if (offset - start_ > filled_) return {};
        }
        const ByteView held = ByteView(window_).first(filled_).subspan(offset - start_);
        return held.first(std::min(count, held.size()));
    }

private:
    int file_;
    bool regular_ = false;
    std::uint64_t size_ = 0;
    std::vector<std::uint8_t> window_ = std::vector<std::uint8_t>(WINDOW_BYTES);
    std::uint64_t start_ = 0;
    std::size_t filled_ = 0;
};

/// The size of an ID3v2 tag from its header or its footer, which counts neither.
std::uint64_t id3v2Size(ByteView header) {
    // Seven bits to a byte, so that no frame sync appears in the size.
    return std::uint64_t{header[6]} << 21 | header[7] << 14 | header[8] << 7 | header[9];
}

/// Where the ID3v2 tags at the start end.
template <class Source>
std::uint64_t pastId3v2Tags(Source& source) {
    std::uint64_t offset = 0;
    for (ByteView tag;
         startsWith(tag = source.at(offset, ID3V2_HEADER_BYTES), "ID3") && tag.size() == ID3V2_HEADER_BYTES;) {
        offset += ID3V2_HEADER_BYTES + id3v2Size(tag) + ((tag[5] & ID3V2_HAS_FOOTER) != 0 ? ID3V2_HEADER_BYTES : 0);
    }
    return offset;
}

/// Where a Lyrics3 v2 tag that ends here begins.
template <class Source>
std::optional<std::uint64_t> lyrics3Start(Source& source, std::uint64_t end) {
    if (end < LYRICS3_END_BYTES) return std::nullopt;
    const ByteView tail = source.at(end - LYRICS3_END_BYTES, LYRICS3_END_BYTES);
    if (tail.size() < LYRICS3_END_BYTES || asText(tail.subspan(LYRICS3_SIZE_DIGITS)) != "LYRICS200") {
        return std::nullopt;
    }
    // The size counts the tag from its "LYRICSBEGIN", without the digits and the closing text.
    std::uint64_t size = 0;
    for (const std::uint8_t digit : tail.first(LYRICS3_SIZE_DIGITS)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        size = size * 10 + (digit - '0');
    }
    if (size + LYRICS3_END_BYTES > end) return std::nullopt;
    const std::uint64_t start = end - LYRICS3_END_BYTES - size;
    if (!startsWith(source.at(start, 11), "LYRICSBEGIN")) return std::nullopt;
    return start;
}

template <class Source>
std::optional<std::uint64_t> apeStart(Source& source, std::uint64_t end) {
    if (end < APE_FOOTER_BYTES) return std::nullopt;
    const ByteView footer = source.at(end - APE_FOOTER_BYTES, APE_FOOTER_BYTES);
    if (footer.size() < APE_FOOTER_BYTES || !startsWith(footer, "APETAGEX")) return std::nullopt;
    // The size counts the items and the footer, not the header.
    const std::uint64_t size = littleEndian(footer.subspan(12)) +
                               ((littleEndian(footer.subspan(20)) & APE_HAS_HEADER) != 0 ? APE_FOOTER_BYTES : 0);
    if (size > end) return std::nullopt;
    return end - size;
}

/// Of an ID3v2 tag appended with its footer.
template <class Source>
std::optional<std::uint64_t> appendedId3v2Start(Source& source, std::uint64_t end) {
    if (end < 2 * ID3V2_HEADER_BYTES) return std::nullopt;
    const ByteView footer = source.at(end - ID3V2_HEADER_BYTES, ID3V2_HEADER_BYTES);
    if (footer.size() < ID3V2_HEADER_BYTES || !startsWith(footer, "3DI")) return std::nullopt;
    const std::uint64_t size = 2 * ID3V2_HEADER_BYTES + id3v2Size(footer);
    if (size > end || !startsWith(source.at(end - size, 3), "ID3")) return std::nullopt;
    return end - size;
}

template <class Source>
std::optional<std::uint64_t> closingTagStart(Source& source, std::uint64_t end) {
    for (const auto start : {lyrics3Start(source, end), apeStart(source, end), appendedId3v2Start(source, end)}) {
        if (start && *start < end) return start;
    }
    return std::nullopt;
}

/// Where the frames would end: before an ID3v1 tag, and before the Lyrics3 v2, APE and appended ID3v2 tags that come
/// in front of it, in any order.
template <class Source>
std::uint64_t beforeClosingTags(Source& source) {
    std::uint64_t end = source.size();
    if (end >= ID3V1_BYTES && startsWith(source.at(end - ID3V1_BYTES, 3), "TAG")) end -= ID3V1_BYTES;
    while (const auto start = closingTagStart(source, end)) end = *start;
    return end;
}

struct InfoTag {
    std::optional<std::uint32_t> frames;
};

std::size_t sideInfoBytes(const Header& header) {
    return header.version == MPEG_1 ? (header.mono ? 17 : 32) : (header.mono ? 9 : 17);
}

/// The tag that an encoder may write in place of the audio of the first frame. It follows the side information, and
/// the encoders leave out the check sum of a protected frame, before it, from where they count; some may not.
template <class Source>
std::optional<InfoTag> infoTagOf(Source& source, std::uint64_t offset, const Header& header) {
    const std::size_t sideInfo = sideInfoBytes(header);
    for (const std::size_t crc : {std::size_t{0}, header.hasCrc ? CRC_BYTES : 0}) {
        const ByteView tag = source.at(offset + HEADER_BYTES + crc + sideInfo, 12);
        if (tag.size() < 12 || (!startsWith(tag, "Xing") && !startsWith(tag, "Info"))) continue;
        if ((bigEndian(tag.subspan(4)) & XING_HAS_FRAMES) == 0) return InfoTag{};
        return InfoTag{bigEndian(tag.subspan(8))};
    }
    return std::nullopt;
}

/// Whether a frame of a measured size begins here, followed by another of its stream or by the end.
template <class Source>
bool framesBeginAt(Source& source, std::uint64_t offset, std::uint64_t end) {
    const auto header = headerOf(source.at(offset, HEADER_BYTES));
    if (!header || header->bytes == 0 || offset + header->bytes > end) return false;
    if (offset + header->bytes == end) return true;
    const auto next = headerOf(source.at(offset + header->bytes, HEADER_BYTES));
    return next && next->sameStreamAs(*header);
}

/// Where the first frame begins: at once, or after ID3v2 tags within a few kilobytes.
template <class Source>
std::optional<std::uint64_t> firstFrame(Source& source, std::uint64_t offset, std::uint64_t end) {
    if (headerOf(source.at(offset, HEADER_BYTES))) return offset;
    if (offset == 0) return std::nullopt;
    for (std::uint64_t at = offset + 1; at <= offset + RESYNC_BYTES && at < end; ++at) {
        if (framesBeginAt(source, at, end)) return at;
    }
    return std::nullopt;
}

template <class Source>
bool framesRunWhole(Source& source) {
    const std::uint64_t end = beforeClosingTags(source);
    const auto start = firstFrame(source, pastId3v2Tags(source), end);
    if (!start || *start >= end) return false;
    std::uint64_t offset = *start;
    const auto first = headerOf(source.at(offset, HEADER_BYTES));
    if (first->bytes == 0) return true;

    const auto tag = infoTagOf(source, offset, *first);
    if (tag) offset += first->bytes;
    std::uint64_t frames = 0;
    while (offset < end) {
        const auto header = headerOf(source.at(offset, HEADER_BYTES));
        if (!header || !header->sameStreamAs(*first) || header->bytes == 0 || offset + header->bytes > end)
            return false;
        offset += header->bytes;
        ++frames;
    }
    return !tag || !tag->frames || frames == *tag->frames;
}

/// Bytes of the audio of a stream, from where its first frame may begin to where its frames end.
struct Audio {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
};

/// Of a WAVE file: its data chunk, when its format is MPEG layer 3.
template <class Source>
std::optional<Audio> waveDataOf(Source& source) {
    bool holdsMpeg = false;
    std::uint64_t offset = RIFF_HEADER_BYTES;
    for (int chunk = 0; chunk < MAX_WAVE_CHUNKS; ++chunk) {
        // The format tag follows the header of the format chunk.
        const ByteView header = source.at(offset, CHUNK_HEADER_BYTES + 2);
        if (header.size() < CHUNK_HEADER_BYTES) return std::nullopt;
        const std::uint64_t body = offset + CHUNK_HEADER_BYTES;
        const std::uint64_t size = littleEndian(header.subspan(4));
        if (startsWith(header, "fmt ") && header.size() == CHUNK_HEADER_BYTES + 2) {
            holdsMpeg = (header[8] | header[9] << 8) == WAVE_FORMAT_MPEG_LAYER_3;
        }
        if (startsWith(header, "data")) {
            if (!holdsMpeg) return std::nullopt;
            return Audio{body, std::min(body + size, source.size())};
        }
        // Chunks are padded to an even size.
        offset = body + size + (size & 1);
    }
    return std::nullopt;
}

/// Past the ID3v2 tags at the start and before the closing tags, or the data of a WAVE file.
template <class Source>
std::optional<Audio> audioOf(Source& source) {
    const ByteView riff = source.at(0, RIFF_HEADER_BYTES);
    if (startsWith(riff, "RIFF")) {
        if (riff.size() < RIFF_HEADER_BYTES || !startsWith(riff.subspan(8), "WAVE")) return std::nullopt;
        return waveDataOf(source);
    }
    const std::uint64_t end = beforeClosingTags(source);
    return Audio{pastId3v2Tags(source), end};
}

/// Of a stream at the free bit rate, without padding: as far as the next frame of the stream. A frame holds at least
/// its header and side information.
template <class Source>
std::optional<std::size_t> freeFrameBytes(Source& source, std::uint64_t offset, const Header& header) {
    const ByteView bytes = source.at(offset, MAX_FREE_FRAME_BYTES + HEADER_BYTES);
    for (std::size_t at = HEADER_BYTES; at + HEADER_BYTES <= bytes.size(); ++at) {
        const auto next = headerOf(bytes.subspan(at));
        if (!next || next->bytes != 0 || !next->sameStreamAs(header)) continue;
        if (at - header.padding < HEADER_BYTES + sideInfoBytes(header)) return std::nullopt;
        return at - header.padding;
    }
    return std::nullopt;
}

/// Whether frames of one stream follow each other from here, each header where the frame before it ends, for a second
/// of audio or to the end of the stream.
template <class Source>
bool runBeginsAt(Source& source, std::uint64_t offset, std::uint64_t end) {
    const auto first = headerOf(source.at(offset, HEADER_BYTES));
    if (!first) return false;
    const bool atFreeRate = first->bytes == 0;
    const auto freeBytes = atFreeRate ? freeFrameBytes(source, offset, *first) : std::nullopt;
    if (atFreeRate && !freeBytes) return false;
    for (int samples = 0; samples < RUN_SECONDS * first->sampleRate && offset < end;) {
        const auto header = headerOf(source.at(offset, HEADER_BYTES));
        if (!header || !header->sameStreamAs(*first) || (header->bytes == 0) != atFreeRate) return false;
        offset += atFreeRate ? *freeBytes + header->padding : header->bytes;
        samples += header->samples;
    }
    return offset <= end;
}

template <class Source>
bool musicBegins(Source& source) {
    const auto audio = audioOf(source);
    if (!audio) return false;
    for (std::uint64_t at = audio->begin; at <= audio->begin + JUNK_BYTES && at < audio->end; ++at) {
        if (runBeginsAt(source, at, audio->end)) return true;
    }
    return false;
}

}  // namespace

bool Mp3Frames::beginsWithMusic(ByteView bytes) {
    MemorySource source(bytes);
    return musicBegins(source);
}

bool Mp3Frames::beginsWithMusic(const std::filesystem::path& path) {
    FileSource source(path);
    return musicBegins(source);
}

bool Mp3Frames::runWhole(ByteView bytes) {
    MemorySource source(bytes);
    return framesRunWhole(source);
}

bool Mp3Frames::runWhole(const std::filesystem::path& path) {
    FileSource source(path);
    return framesRunWhole(source);
}

std::optional<std::uint64_t> Mp3Frames::musicEnd(const std::filesystem::path& path) {
    FileSource source(path);
    if (!source.readable()) return std::nullopt;
    return beforeClosingTags(source);
}

}  // namespace vrillo
