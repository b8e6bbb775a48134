// Built as a module of its own and loaded on first use, so that the game starts without FFmpeg's libraries.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/rate_converter.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}

namespace vrillo {
namespace {

// Changes the sample rate of interleaved float audio with libswresample. The function at the end
// creates a converter and hands it out only once load has succeeded, which convert relies on. The
// context holds samples back between calls, so blocks must come in stream order. The returned span
// points into a buffer that the next call reuses.
class SwrRateConverter : public RateConverter {
public:
    explicit SwrRateConverter(int channels) : channels_(channels) {}
    SwrRateConverter(const SwrRateConverter&) = delete;
    SwrRateConverter& operator=(const SwrRateConverter&) = delete;

    ~SwrRateConverter() override { swr_free(&context_); }

    bool load(int fromRate, int toRate) {
        AVChannelLayout layout;
        av_channel_layout_default(&layout, channels_);
        // Layout and sample format are the same on both sides, so that only the rate changes.
        const int result = swr_alloc_set_opts2(&context_, &layout, AV_SAMPLE_FMT_FLT, toRate, &layout,
                                               AV_SAMPLE_FMT_FLT, fromRate, 0, nullptr);
        av_channel_layout_uninit(&layout);
        return result >= 0 && swr_init(context_) >= 0;
    }

    std::span<const float> convert(std::span<const float> input) override {
        const auto frames = static_cast<int>(input.size() / channels_);
        // An upper bound that includes what the context still holds; the true count is known only
        // after converting.
        const int room = swr_get_out_samples(context_, frames);
        if (room <= 0) return {};
        output_.resize(static_cast<std::size_t>(room) * channels_);
        auto* out = reinterpret_cast<std::uint8_t*>(output_.data());
        const auto* in = reinterpret_cast<const std::uint8_t*>(input.data());
        // Without input, the converter gives what it holds back.
        const int made = swr_convert(context_, &out, room, input.empty() ? nullptr : &in, frames);
        // A negative result is an error and gives an empty span.
        return std::span(output_).first(static_cast<std::size_t>(std::max(made, 0)) * channels_);
    }

private:
    int channels_;
    SwrContext* context_ = nullptr;
    std::vector<float> output_;
};

}  // namespace
}  // namespace vrillo

vrillo::RateConverter* vrilloOpenRateConverter(int channels, int fromRate, int toRate) {
    av_log_set_level(AV_LOG_QUIET);
    auto converter = std::make_unique<vrillo::SwrRateConverter>(channels);
    // On success the caller takes over the converter; otherwise the unique_ptr destroys it, and
    // its destructor frees the context.
    return channels > 0 && fromRate > 0 && toRate > 0 && converter->load(fromRate, toRate) ? converter.release()
                                                                                           : nullptr;
}
