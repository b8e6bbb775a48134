/*
 * Covers the game with a screen that counts down and tells a named receiver how it went.
 * onCreate() builds the screen and starts one tween, which moves the ring and the number through
 * showProgress() and ends in earn(). The close button works throughout, and what it reports
 * depends on whether earn() has run by then. The screen hangs from the persistent root, where its
 * name is looked up before another is added.
 */
#include "host/phone/rewarded_video.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "host/phone/phone_look.h"

namespace vrillo {
namespace {

using namespace PhoneLook;

constexpr const char* SCREEN_NAME = "Rewarded Video";
constexpr float DIAL_SIZE = 440;
constexpr float TEXT_WIDTH = 920;

Placement centred(float y, Vec2 size) {
    return {.position = {0, y}, .sizeDelta = size};
}

class Tick : public Graphic {
public:
    Tick() : Graphic(CYAN) {}

    void draw(DrawList& list, const DrawState& state) override {
        // A short stroke down, then a longer one up to the right; y grows upwards.
        constexpr std::array<Vec2, 3> STROKE{Vec2(-85, -5), Vec2(-25, -65), Vec2(90, 65)};
        list.polyline(STROKE, 32, state.shade(color));
    }
};

class RewardedVideo : public Component {
public:
    RewardedVideo(PhoneTexts texts, std::string receiver) : texts_(std::move(texts)), receiver_(std::move(receiver)) {}

    void onCreate() override {
        // Pointers are left out of the block, since the player needs them for the close button.
        Input::blockAllButPointers(this);
        object()->add<Canvas>(ADVERT_ORDER);
        object()->add<Shape>(ShapeStyle{.color = SKY_TOP, .gradient = Gradient{SKY_BOTTOM, Towards::Down}});
        addLabel("Title", centred(560, {TEXT_WIDTH, 90}), texts_.advertTitle,
                 {.size = 60, .weight = FontWeight::ExtraBold, .color = TEXT});
        addLabel("Note", centred(460, {TEXT_WIDTH, 90}), texts_.advertPlaceholder,
                 {.size = 32, .weight = FontWeight::Medium, .color = QUIET_TEXT, .wrap = true});
        addDial();
        status_ = addLabel("Status", centred(-280, {TEXT_WIDTH, 120}), texts_.advertKeepWatching,
                           {.color = TEXT, .wrap = true});
        addCloseButton();
        // Linear, so that the number falls at even steps of a second; unscaled, so that the game's
        // time scale cannot stretch or stop the count.
        tween()
            .value(0, 1, REWARDED_VIDEO_SECONDS, [this](float watched) { showProgress(watched); })
            .ease(Ease::Linear)
            .unscaled()
            .onComplete([this] { earn(); });
        // Fills in the ring and the number without relying on the tween's first update. Both must
        // exist by now, so this comes after addDial().
        showProgress(0);
    }

private:
    Handle<Text> addLabel(std::string name, const Placement& place, const std::string& text, const TextStyle& style) {
        return object()->addChild(std::move(name), place)->add<Text>(text, style);
    }

    void addDial() {
        const Placement place = centred(80, Vec2(DIAL_SIZE));
        object()->addChild("Glow", centred(place.position.y, Vec2(DIAL_SIZE * 2.2F)))->add<Glow>(BLUE.withAlpha(0.4F));
        const Object dial = object()->addChild("Dial", place);
        dial->add<Shape>(CARD, ROUND);
        ring_ = dial->add<Ring>(CYAN, 24.0F);
        ring_->track = SLATE;
        // Lies over the dial but is not its child, so earn() can hide the number and leave the
        // ring.
        count_ = addLabel("Count", place, {}, {.size = 220, .weight = FontWeight::ExtraBold, .color = TEXT});
    }

    void addCloseButton() {
        const Placement place = centred(-520, {560, 124});
        const Object button = object()->addChild("Close Advert", place);
        pill_ = button->add<Shape>(SLATE, ROUND);
        button->add<Button>(this, [this] { close(); });
        // The label keeps 20 free on each side of the button: 520 by 84 within 560 by 124.
        closeLabel_ = button->addChild("Label", centred(0, place.sizeDelta - 40.0F))
                          ->add<Text>(texts_.advertClose, TextStyle{.color = TEXT});
    }

    void showProgress(float watched) {
        ring_->fillAmount = watched;
        // Rounded up, so a started second still counts: at 0 it shows 5, at 0.3 the remaining 3.5
        // seconds show as 4. At the very end the remainder is 0, and the lower bound keeps 1 on
        // show.
        count_->setText(fmt::to_string(std::max(1.0F, std::ceil((1 - watched) * REWARDED_VIDEO_SECONDS))));
    }

    // The success message goes out as soon as the count ends, not when the player closes the
    // screen, so the receiver hears of the reward before it hears of the closing.
    void earn() {
        earned_ = true;
        count_->object()->setActive(false);
        const Object tick = ring_->object()->addChild("Tick", centred(0, Vec2(DIAL_SIZE)));
        tick->add<Tick>();
        tween().scale(tick, 0, 0.3F).from().ease(Ease::OutBack).unscaled();
        status_->setText(texts_.advertEarned);
        pill_->setStyle({.color = CYAN, .gradient = Gradient{BLUE}, .radius = ROUND});
        closeLabel_->color = SKY_TOP;
        Platform::sendMessage(receiver_, "receiveOnRewardSuccess", "");
    }

    void close() {
        // Sent while the component still stands, as receiver_ and earned_ belong to it. Closed
        // before the count ends, the receiver gets "skipped".
        Platform::sendMessage(receiver_, "receiveOnRewardClosed", earned_ ? "sukses" : "skipped");
        object()->setActive(false);
        object()->destroy();
    }

    PhoneTexts texts_;
    std::string receiver_;
    Handle<Ring> ring_;
    Handle<Text> count_;
    Handle<Text> status_;
    Handle<Shape> pill_;
    Handle<Text> closeLabel_;
    bool earned_ = false;
};

}  // namespace

void showRewardedVideo(const PhoneTexts& texts, const std::string& receiver) {
    // The screen that is there keeps its count, texts and receiver; those of the second call are
    // dropped.
    if (Scenes::persistentRoot()->find(SCREEN_NAME)) return;
    Scenes::persistentRoot()->addChild(SCREEN_NAME)->add<RewardedVideo>(texts, receiver);
}

}  // namespace vrillo
