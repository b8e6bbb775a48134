#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/job.h"
#include "engine/scene/component.h"
#include "engine/video/video_decoder.h"

namespace vrillo {

class Image;

/// Plays a local video file, silently and in a loop, in the `Image` of its object, which is off while it has no
/// picture.
class VideoPlayer : public Component {
public:
    /// Opens a "file://" address in the background. A video that cannot be read never gets prepared.
    void prepare(const std::string& address);
    bool isPrepared() const { return decoder_ != nullptr; }
    /// Starts as soon as it is prepared.
    void play() { playing_ = true; }
    bool isPlaying() const { return playing_; }
    /// Also lets go of the file.
    void stop();

    void onFrame() override;

private:
    /// Decodes up to the present moment; false when no new picture is due.
    bool catchUp();
    void showPicture();

    std::optional<Job<std::unique_ptr<VideoDecoder>>> opening_;
    std::unique_ptr<VideoDecoder> decoder_;
    bool playing_ = false;
    /// Until the next picture is due.
    double secondsLeft_ = 0;
};

}  // namespace vrillo
