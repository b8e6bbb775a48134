#include "devtools/benches/advert_overlays.h"

#include <string>

#include "core/ui/kit/kit.h"
#include "devtools/dev_order.h"
#include "economy/adverts/java_receiver_ads.h"
#include "engine/ui/canvas.h"

namespace vrillo {
namespace {

constexpr int VIDEO_SECONDS = 5;

struct Overlays {
    Handle<VideoTestController> video;
    Object interstitial;
};

/// A hidden cover over the whole screen with one button. Returns the button.
Handle<Button> addCover(Object canvas, const char* name, Color ground, const char* title, const char* caption) {
    const Object cover = Kit::shape(canvas, name, {.color = ground}, Place::fill())->object();
    cover->setActive(false);
    Kit::label(cover, "Title", title, Type::TITLE, Place::centre({900, 100}, {0, 560}));
    // In the upper half, where a touch is no jump.
    return Kit::button(cover, caption, ButtonKind::Advert, caption,
                       Place::centre({480, Metrics::BUTTON_HEIGHT}, {0, 100}));
}

Handle<VideoTestController> addVideo(Object canvas) {
    const auto cancel = addCover(canvas, "TestVideo", Palette::NIGHT, "Test video", "Cancel");
    const Object cover = cancel->object()->parent();
    // It sits on the cover itself, so that hiding the cover is what triggers the report in
    // `onDisable`.
    const auto video = cover->add<VideoTestController>();
    video->textCount = Kit::label(cover, "Count", {}, Type::SCORE, Place::centre({400, 240}, {0, 340}));
    Kit::onTap(cancel, video, &VideoTestController::Cancel);
    return video;
}

void addBanner(Object canvas) {
    const Object banner = Kit::shape(canvas, "TestBanner", Surface::FOOTER, Place::bottom(150))->object();
    Kit::label(banner, "Text", "Test banner", Type::ROW, Place::fill());
    banner->setActive(false);
}

Object addInterstitial(Object canvas) {
    const auto resume =
        addCover(canvas, "TestInterstitial", Palette::BACKDROP, "Test advert: time stands still", "Resume");
    const Object cover = resume->object()->parent();
    Kit::icon(cover, "Icon", "pause", Place::centre(Vec2(200), {0, 340}));
    cover->add<InterTestController>();
    // Hiding the cover also disables its `InterTestController`, which sets game time going again.
    resume->onClick.connect(cover, [cover] { cover->setActive(false); });
    return cover;
}

/// `ApiAds` goes by the order of the canvas's children.
Overlays addOverlays(Object root) {
    const Object canvas = root->addChild(JavaReceiverAds::ADDRESS)->addChild("Overlays");
    canvas->add<Canvas>(DevOrder::PANEL);
    // The video becomes child 0, the banner child 1 and the interstitial child 2.
    const auto video = addVideo(canvas);
    addBanner(canvas);
    return {video, addInterstitial(canvas)};
}

}  // namespace

void VideoTestController::onCreate() {
    receiver_ = JavaReceiverAds::instance();
    receiver_->videoTestController = Handle<Component>(this);
}

void VideoTestController::Show() {
    object()->setActive(true);
    Counter = VIDEO_SECONDS;
    textCount->setText(std::to_string(Counter));
    isCancel = isSukses = false;
    // A countdown left from an earlier showing would lower the same `Counter` as the new one.
    stopAllRoutines();
    startRoutine(countDown());
}

void VideoTestController::Cancel() {
    isCancel = true;
    object()->setActive(false);
}

// From 5 the loop runs for 5, 4, 3, 2, 1 and 0, so an uncancelled count takes six waits of one
// second and leaves `Counter` at -1.
Routine VideoTestController::countDown() {
    while (!isCancel && Counter >= 0) {
        co_await seconds(1);
        textCount->setText(std::to_string(Counter--));
    }
    // Must come before the overlay is hidden, because `onDisable` passes this flag on.
    isSukses = !isCancel;
    object()->setActive(false);
}

void VideoTestController::onDisable() {
    if (receiver_) receiver_->SetHasilReward(isSukses);
}

void buildVideoTestScene(Object root) {
    const auto video = addOverlays(root).video;
    Tweener(video).delay(0, [video] { video->Show(); });
}

void buildInterTestScene(Object root) {
    // Showing the cover enables its `InterTestController`, so game time stands still until
    // "Resume" is tapped.
    addOverlays(root).interstitial->setActive(true);
}

}  // namespace vrillo
