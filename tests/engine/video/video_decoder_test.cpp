/*
 * Decodes small generated clips and checks size, timing, colours and rewinding, then checks which
 * files are refused. Pictures are pulled one at a time: advance first, then copy the pixels, until
 * advance returns nothing.
 */
#include "engine/video/video_decoder.h"

#include <gtest/gtest.h>

#include "engine/render/picture.h"
#include "support/temp_dir.h"
#include "support/video_clip.h"

namespace vrillo {
namespace {

TEST(VideoDecoder, GivesEachPictureOnceScaledDownAndCanStartAgain) {
    const TempDir dir;
    writeColourClip(dir / "clip.y4m", 1280, 90);
    const auto video = VideoDecoder::open(dir / "clip.y4m");
    ASSERT_TRUE(video);
    ASSERT_EQ(video->width(), 640);
    ASSERT_EQ(video->height(), 45);

    Picture picture(640, 45);
    for (int pass = 0; pass < 2; ++pass) {
        for (const Vec3 expected : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
            // The same 0.5 for each picture shows that this is a duration and not a time since the
            // start.
            EXPECT_EQ(video->advance(), 0.5);
            video->copyPixels(picture.pixels);
            // The last pixel of the last row shows that the whole scaled picture was filled. Its
            // colour went through YUV, hence the tolerance below.
            const Color corner = picture.at(639, 44);
            EXPECT_LT(glm::distance(Vec3(corner.r, corner.g, corner.b), expected), 0.03F);
            EXPECT_EQ(corner.a, 1);
        }
        EXPECT_FALSE(video->advance());
        EXPECT_TRUE(video->rewind());
    }
}

TEST(VideoDecoder, RefusesWhatIsNoVideoOrLeadsToOtherFiles) {
    const TempDir dir;
    writeColourClip(dir / "clip.y4m");
    std::ofstream(dir / "text.mp4") << "not a video";
    // FFmpeg reads such a text as a list of other files. The clip it names exists and is valid, so
    // the list itself must be the reason for the refusal.
    std::ofstream(dir / "list.mp4") << "ffconcat version 1.0\nfile clip.y4m\n";
    for (const char* name : {"missing.mp4", "text.mp4", "list.mp4"})
        EXPECT_FALSE(VideoDecoder::open(dir / name)) << name;
}

}  // namespace
}  // namespace vrillo
