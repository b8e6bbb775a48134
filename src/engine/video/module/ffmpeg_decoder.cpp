// Built as a module of its own and loaded on first use, so that the game starts without FFmpeg's libraries.

#include <algorithm>
#include <string>

#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace vrillo {
namespace {

// Limits the area and not either side. The first factor is 64-bit, so the product is too.
constexpr std::int64_t MOST_PIXELS = std::int64_t{4096} * 4096;
// Used when the stream's frame rate cannot be guessed: 0.04 seconds a picture.
constexpr double USUAL_FRAME_SECONDS = 1.0 / 25;
/// Plain containers only: a playlist could name other files and addresses.
constexpr const char* CONTAINERS = "mov,matroska,ogg,avi,yuv4mpegpipe";

// Owns all its FFmpeg objects but `stream_`, which belongs to `file_`. The other methods need a
// `load` that returned true, as they use its buffers unchecked.
class FfmpegDecoder : public VideoDecoder {
public:
    FfmpegDecoder() = default;
    FfmpegDecoder(const FfmpegDecoder&) = delete;
    FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

    // Also runs after a `load` that failed halfway: each of these calls accepts a null object.
    ~FfmpegDecoder() override {
        sws_freeContext(scaler_);
        av_frame_free(&scaled_);
        av_frame_free(&frame_);
        av_packet_free(&packet_);
        avcodec_free_context(&codec_);
        avformat_close_input(&file_);
    }

    // The order matters: the codec is chosen from the opened file's streams, and the buffers are
    // sized from the codec.
    bool load(const std::string& path) { return openFile(path) && openCodec() && makeBuffers(); }

    int width() const override { return scaled_->width; }
    int height() const override { return scaled_->height; }

    std::optional<double> advance() override {
        // EAGAIN means that the codec wants more input, and it may take several packets before the
        // first picture comes out. At the file's end `feed` starts draining, so the loop still
        // finishes: with the pictures held back, then with an error code.
        int result = 0;
        while ((result = avcodec_receive_frame(codec_, frame_)) == AVERROR(EAGAIN)) feed();
        if (result < 0) return std::nullopt;
        // The rate is inverted to get a duration: 30000/1001 pictures a second become about 0.0334
        // seconds.
        const AVRational rate = av_guess_frame_rate(file_, stream_, frame_);
        return rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : USUAL_FRAME_SECONDS;
    }

    void copyPixels(std::span<std::uint8_t> rgba) override {
        // True before the first `advance` and after one that found no picture; the caller's memory
        // then stays as it was.
        if (frame_->data[0] == nullptr) return;
        // The context is reused while sizes and format match and replaced when they change, even
        // in mid-stream.
        scaler_ =
            sws_getCachedContext(scaler_, frame_->width, frame_->height, static_cast<AVPixelFormat>(frame_->format),
                                 width(), height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (scaler_ == nullptr) return;
        // The scaler may write past the end of a row, so it gets a padded frame and not the caller's memory.
        sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, scaled_->data, scaled_->linesize);
        // An alignment of 1 drops the row padding: 640 by 360 fills exactly 921600 bytes. A
        // smaller span gets nothing.
        av_image_copy_to_buffer(rgba.data(), static_cast<int>(rgba.size()), scaled_->data, scaled_->linesize,
                                AV_PIX_FMT_RGBA, width(), height(), 1);
    }

    bool rewind() override {
        // Once drained, the codec takes no more packets until it is flushed.
        avcodec_flush_buffers(codec_);
        return av_seek_frame(file_, stream_->index, 0, AVSEEK_FLAG_BACKWARD) >= 0;
    }

private:
    bool openFile(const std::string& path) {
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        av_dict_set(&options, "format_whitelist", CONTAINERS, 0);
        // The prefix keeps a colon in the path from being read as a protocol.
        const int result = avformat_open_input(&file_, ("file:" + path).c_str(), nullptr, &options);
        av_dict_free(&options);
        return result >= 0 && avformat_find_stream_info(file_, nullptr) >= 0;
    }

    bool openCodec() {
        const AVCodec* decoder = nullptr;
        // Negative also when there is a video stream but no decoder for it.
        const int index = av_find_best_stream(file_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (index < 0) return false;
        stream_ = file_->streams[index];
        codec_ = avcodec_alloc_context3(decoder);
        if (codec_ == nullptr || avcodec_parameters_to_context(codec_, stream_->codecpar) < 0) return false;
        codec_->max_pixels = MOST_PIXELS;
        return avcodec_open2(codec_, decoder, nullptr) >= 0 && codec_->width > 0 && codec_->height > 0;
    }

    bool makeBuffers() {
        if (packet_ == nullptr || frame_ == nullptr || scaled_ == nullptr) return false;
        // Including LONGEST_SIDE here prevents enlarging: 1920 by 1080 becomes 640 by 360, while
        // 320 by 240 stays. The lower limit of 1 saves very thin videos from a side of 0.
        const int longest = std::max({codec_->width, codec_->height, LONGEST_SIDE});
        scaled_->width = std::max(1, codec_->width * LONGEST_SIDE / longest);
        scaled_->height = std::max(1, codec_->height * LONGEST_SIDE / longest);
        scaled_->format = AV_PIX_FMT_RGBA;
        return av_frame_get_buffer(scaled_, 0) >= 0;
    }

    /// Hands the codec the video's next packet, or tells it that there are no more. A damaged packet is skipped.
    void feed() {
        if (av_read_frame(file_, packet_) < 0) {
            avcodec_send_packet(codec_, nullptr);
            return;
        }
        // Other streams' packets are dropped. The codec keeps its own reference, so the packet can
        // be released right after.
        if (packet_->stream_index == stream_->index) avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
    }

    AVFormatContext* file_ = nullptr;
    AVStream* stream_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVPacket* packet_ = av_packet_alloc();
    AVFrame* frame_ = av_frame_alloc();
    AVFrame* scaled_ = av_frame_alloc();
};

}  // namespace
}  // namespace vrillo

// On failure the `unique_ptr` frees the half-opened decoder.
vrillo::VideoDecoder* vrilloOpenVideo(const char* path) {
    av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<vrillo::FfmpegDecoder>();
    return decoder->load(path) ? decoder.release() : nullptr;
}
