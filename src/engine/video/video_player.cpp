/*
 * Takes a video from a background job to pictures in the sibling image. `onFrame` collects the
 * finished decoder and, while playing, decodes against a countdown of unscaled time. `stop` resets
 * everything, and `prepare` begins with it.
 */
#include "engine/video/video_player.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/net/url.h"
#include "engine/ui/image.h"

namespace vrillo {
namespace {

/// After a longer hitch the video falls behind, rather than making the hitch worse.
constexpr int MOST_PICTURES_A_FRAME = 4;

}  // namespace

void VideoPlayer::prepare(const std::string& address) {
    stop();
    const auto path = Url::toPath(address);
    if (path) opening_.emplace([file = *path](const std::stop_token& /*stop*/) { return VideoDecoder::open(file); });
}

void VideoPlayer::stop() {
    opening_.reset();
    decoder_.reset();
    playing_ = false;
    secondsLeft_ = 0;
    sibling<Image>()->sprite = {};
    sibling<Image>()->setEnabled(false);
}

void VideoPlayer::onFrame() {
    if (opening_ && opening_->done()) {
        decoder_ = opening_->take();
        opening_.reset();
    }
    if (!playing_ || !decoder_) return;
    if (catchUp()) showPicture();
    secondsLeft_ -= Time::unscaledDelta();
}

bool VideoPlayer::catchUp() {
    int decoded = 0;
    // With pictures of 0.04 seconds and 0.06 seconds overdue, two are decoded, leaving 0.02; just
    // the last is shown.
    for (; secondsLeft_ <= 0 && decoded < MOST_PICTURES_A_FRAME; ++decoded) {
        auto duration = decoder_->advance();
        // The loop: at the end it rewinds and tries once more, and a second failure stops
        // playback.
        if (!duration && decoder_->rewind()) duration = decoder_->advance();
        if (!duration) {
            playing_ = false;
            return false;
        }
        secondsLeft_ += *duration;
    }
    // Forgets any delay still left after the most pictures allowed.
    secondsLeft_ = std::max(secondsLeft_, 0.0);
    return decoded > 0;
}

void VideoPlayer::showPicture() {
    Picture picture(decoder_->width(), decoder_->height());
    decoder_->copyPixels(picture.pixels);
    const auto screen = sibling<Image>();
    screen->sprite = Sprite::of(std::move(picture));
    screen->setEnabled(true);
}

}  // namespace vrillo
