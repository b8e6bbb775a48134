#include "engine/audio/mp3.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include <mpg123.h>

#include "engine/audio/mp3_frames.h"

namespace vrillo {
namespace {

/// How far to look for the next frame after damaged data, in bytes.
constexpr long RESYNC_LIMIT = 64 * 1024;
/// What `beginsWithAudio` decodes: a tenth of a second at 44.1 kHz, about four MPEG frames.
constexpr std::size_t PROBE_FRAMES = 4410;
/// As far as mpg123 looks by default. In random bytes it would find frames that decode to noise within 64 KiB.
constexpr long PROBE_RESYNC_LIMIT = 1024;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};

constexpr off_t NO_END = std::numeric_limits<off_t>::max();

/// The file as mpg123 reads it, ending where its frames do, so that it does not search the closing tags for frames.
struct Reader {
    std::unique_ptr<std::FILE, Closer> file;
    off_t end = NO_END;
};

ssize_t readBytes(void* handle, void* buffer, std::size_t count) {
    auto& reader = *static_cast<Reader*>(handle);
    const off_t at = ftello(reader.file.get());
    if (at < 0 || at >= reader.end) return 0;
    count = std::min<std::uint64_t>(count, reader.end - at);
    return static_cast<ssize_t>(std::fread(buffer, 1, count, reader.file.get()));
}

off_t seekBytes(void* handle, off_t offset, int whence) {
    auto& reader = *static_cast<Reader*>(handle);
    if (whence == SEEK_END && reader.end != NO_END) {
        offset += reader.end;
        whence = SEEK_SET;
    }
    return fseeko(reader.file.get(), offset, whence) == 0 ? ftello(reader.file.get()) : -1;
}

}  // namespace

struct Mp3Decoder::Stream {
    std::shared_ptr<const Bytes> memory;
    Reader reader;
    std::unique_ptr<mpg123_handle, Closer> handle;
};

Mp3Decoder::Mp3Decoder() = default;
Mp3Decoder::Mp3Decoder(Mp3Decoder&&) noexcept = default;
Mp3Decoder& Mp3Decoder::operator=(Mp3Decoder&&) noexcept = default;
Mp3Decoder::~Mp3Decoder() = default;

std::unique_ptr<Mp3Decoder::Stream> Mp3Decoder::fromFile(const std::filesystem::path& path) {
    if (!fileExists(path)) return nullptr;
    auto stream = std::make_unique<Stream>();
    stream->reader.file.reset(std::fopen(path.c_str(), "rbe"));
    if (const auto end = Mp3Frames::musicEnd(path)) stream->reader.end = static_cast<off_t>(*end);
    return stream;
}

std::unique_ptr<Mp3Decoder::Stream> Mp3Decoder::fromMemory(ByteView bytes) {
    if (bytes.empty()) return nullptr;
    auto stream = std::make_unique<Stream>();
    // Opened for reading only, though the call takes a writable buffer.
    stream->reader.file.reset(fmemopen(const_cast<std::uint8_t*>(bytes.data()), bytes.size(), "rb"));
    return stream;
}

std::optional<Mp3Decoder> Mp3Decoder::open(const std::filesystem::path& path) {
    return start(fromFile(path));
}

std::optional<Mp3Decoder> Mp3Decoder::open(std::shared_ptr<const Bytes> bytes) {
    if (!bytes) return std::nullopt;
    auto stream = fromMemory(*bytes);
    if (stream) stream->memory = std::move(bytes);
    return start(std::move(stream));
}

bool Mp3Decoder::beginsWithAudio(const std::filesystem::path& path) {
    return decodes(fromFile(path));
}

bool Mp3Decoder::beginsWithAudio(ByteView bytes) {
    return decodes(fromMemory(bytes));
}

std::optional<int> Mp3Decoder::sampleRateOf(const std::filesystem::path& path) {
    Mp3Decoder decoder;
    if (!decoder.connect(fromFile(path), RESYNC_LIMIT)) return std::nullopt;
    return decoder.sampleRate_;
}

bool Mp3Decoder::connect(std::unique_ptr<Stream> stream, long resyncLimit) {
    if (!stream) return false;
    stream->handle.reset(mpg123_new(nullptr, nullptr));
    mpg123_handle* handle = stream->handle.get();
    if (!stream->reader.file || !handle) return false;

    // Tags are skipped, not parsed: their stated size would otherwise be allocated.
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_FLOAT | MPG123_SKIP_ID3V2, 0);
    mpg123_param(handle, MPG123_RESYNC_LIMIT, resyncLimit, 0);
    mpg123_replace_reader_handle(handle, readBytes, seekBytes, nullptr);

    long rate = 0;
    int encoding = 0;
    if (mpg123_open_handle(handle, &stream->reader) != MPG123_OK) return false;
    if (mpg123_getformat(handle, &rate, &channels_, &encoding) != MPG123_OK) return false;
    if (encoding != MPG123_ENC_FLOAT_32) return false;

    // A stream that changes its format on the way is converted to the one it began with.
    mpg123_format_none(handle);
    mpg123_format(handle, rate, channels_, encoding);
    sampleRate_ = static_cast<int>(rate);
    stream_ = std::move(stream);
    return true;
}

std::optional<Mp3Decoder> Mp3Decoder::start(std::unique_ptr<Stream> stream) {
    Mp3Decoder decoder;
    if (!decoder.connect(std::move(stream), RESYNC_LIMIT)) return std::nullopt;
    if (mpg123_scan(decoder.stream_->handle.get()) != MPG123_OK) return std::nullopt;
    decoder.frames_ = mpg123_length(decoder.stream_->handle.get());
    if (decoder.frames_ <= 0) return std::nullopt;
    return decoder;
}

bool Mp3Decoder::decodes(std::unique_ptr<Stream> stream) {
    Mp3Decoder decoder;
    if (!decoder.connect(std::move(stream), PROBE_RESYNC_LIMIT)) return false;
    std::vector<float> samples(PROBE_FRAMES * decoder.channels_);
    return decoder.read(samples) == PROBE_FRAMES;
}

std::size_t Mp3Decoder::read(std::span<float> samples) {
    const std::size_t frameBytes = channels_ * sizeof(float);
    const auto wanted = std::as_writable_bytes(samples).first(samples.size() / channels_ * frameBytes);
    std::size_t filled = 0;
    while (filled < wanted.size()) {
        std::size_t count = 0;
        const int result = mpg123_read(stream_->handle.get(), &wanted[filled], wanted.size() - filled, &count);
        filled += count;
        if (result != MPG123_NEW_FORMAT && (result != MPG123_OK || count == 0)) break;
    }
    return filled / frameBytes;
}

bool Mp3Decoder::seek(std::int64_t frame) {
    return frame >= 0 && mpg123_seek(stream_->handle.get(), frame, SEEK_SET) >= 0;
}

}  // namespace vrillo
