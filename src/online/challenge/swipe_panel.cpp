/*
 * Moves a panel between two resting heights at the bottom edge by animating its anchored y. Head
 * taps, swipes and cancelled swipes end in slide(), which sets isShowing and starts the tween.
 * During a drag, onDrag() moves the panel directly and leaves isShowing as it was. buildFrame()
 * has to run first, since it creates the head, body and arrow that the other methods use.
 */
#include "online/challenge/swipe_panel.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/ui/kit/kit.h"
#include "core/ui/widgets/swipe_detector.h"

namespace vrillo {
namespace {

constexpr float ARROW_SECONDS = 0.2F;
/// Of the panel below its body, so that no gap opens when a slide overshoots.
constexpr float SKIRT = 240;
constexpr ShapeStyle SHEET{.color = Color::hex(0x242A78),
                           .gradient = Gradient{Palette::WELL, Towards::Down},
                           .radius = Surface::PANEL.radius,
                           .outline = Surface::PANEL.outline,
                           .shadow = {Palette::NIGHT.withAlpha(0.7F), 40}};

}  // namespace

void SwipePanel::buildFrame(Phrase title) {
    // The anchor is the parent's bottom edge and the pivot the panel's top, so the anchored y is
    // how far the top stands above that edge.
    object()->place({{0.5F, 0}, {0.5F, 0}, {0.5F, 1}, {0, HEAD_HEIGHT}, {Screen::REFERENCE_CANVAS.x - 32, 0}});
    object()->add<Shape>(SHEET);
    listenToSwipes();

    head_ = object()->addChild("Head", Place::top(HEAD_HEIGHT));
    head_->add<Button>(this, [this] { onClickNavButton(); })->showsStates = false;
    const ShapeStyle grip{.color = Palette::QUIET.withAlpha(0.45F), .radius = ROUND};
    Kit::shape(head_, "Grip", grip, Place::at(Align::Top, {0, -18}, {120, 10}));
    Kit::icon(head_, "Icon", "gift", Place::around(Align::Left, {88, -6}, Vec2(64)), Palette::GOLD);
    Kit::label(head_, "Title", title, Type::TITLE.sized(48).left(), Place::line(70, -6, 144, 470));
    iconDropdown_ =
        Kit::icon(head_, "Arrow", "down", Place::around(Align::Right, {-84, -6}, Vec2(60)), Palette::QUIET)->object();
    // Flipped, the down arrow points up while the panel rests; slide() turns it back.
    iconDropdown_->setLocalScale({1, -1, 1});

    body_ = object()->addChild("Body", Place::top(0, HEAD_HEIGHT));
    setBodyHeight(0);
}

void SwipePanel::listenToSwipes() {
    const auto detector = object()->add<SwipeDetector>(object()->add<UIDragNDropListener>());
    detector->DLG_OnBeginDrag = [this](const PointerEvent& event) { onBeginDrag(event); };
    detector->DLG_OnDrag = [this](const PointerEvent& event) { onDrag(event); };
    detector->DLG_OnSwipeUp = [this] { animShow(); };
    detector->DLG_OnSwipeDown = [this] { animHide(); };
    detector->DLG_OnCancelSwipe = [this] { onCancelSwipe(); };
}

void SwipePanel::setBodyHeight(float height) {
    // Compared before the height is overwritten. An open panel has to slide again because its
    // target depends on the body: 600 gives a maxY() of 750 and an object height of 990.
    const bool changed = height != body_->height();
    body_->setHeight(height);
    object()->setHeight(maxY() + SKIRT);
    if (changed && isShowing) animShow();
}

void SwipePanel::onClickNavButton() {
    SoundManager::playSoundOnClick();
    slide(!isShowing);
}

void SwipePanel::slide(bool show) {
    isShowing = show;
    slide_.kill();
    slide_ = tween().moveAnchored(object(), {0, show ? maxY() : HEAD_HEIGHT}, slideSeconds_).ease(Ease::OutBack);
    tween().scale(iconDropdown_, {1, show ? 1 : -1, 1}, ARROW_SECONDS);
}

void SwipePanel::onBeginDrag(const PointerEvent& event) {
    // A slide still running would move the panel against the finger.
    slide_.kill();
    // A top at 150 grabbed at 100 gives 50, so a pointer at 400 asks for a top of 450.
    deltaY_ = top() - event.worldPosition().y;
}

void SwipePanel::onDrag(const PointerEvent& event) {
    object()->setAnchoredPosition({0, std::clamp(deltaY_ + event.worldPosition().y, HEAD_HEIGHT, maxY())});
}

void SwipePanel::onCancelSwipe() {
    slide(top() > (HEAD_HEIGHT + maxY()) / 2);
}

}  // namespace vrillo
