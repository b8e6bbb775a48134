/*
 * Moves the song book on and off the stage. setupAppearanceValues must run first, since it
 * measures the positions that the other methods move to. An appearance is a chain: the list rises,
 * then the footer, the shade and the card follow, and finishAppearance frees the song book for
 * taps and calls the caller back. The disappearances share disappear, which calls back when the
 * list has faded. Throughout, isFocus tells whether the song book holds the stage and isAnimating
 * whether a transition is under way.
 */
#include "screens/songbook/songbook_transitions.h"

#include <algorithm>
#include <utility>

#include "core/app/game_system.h"
#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "economy/rewards/daily_reward_notification.h"
#include "economy/songs/song_preview.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "music/files/download_helper.h"
#include "screens/songbook/item_next_song.h"
#include "screens/songbook/songbook_popups.h"

namespace vrillo {
namespace {

constexpr float IN_SECONDS = 0.3F;
constexpr float LIST_IN_SECONDS = 0.35F;
constexpr float OUT_SECONDS = 0.2F;
constexpr float UNLOAD_AFTER_SECONDS = 1;
// The footer is 190 high, so 300 takes it wholly below the edge.
constexpr Vec2 FOOTER_OUT{0, -300};
constexpr float SIDE_OUT = 1200;
/// The list is scrolled this far when the shade behind the header is opaque.
constexpr float GRADIENT_SCROLL = 300;
/// The sky's stars shine through the picture.
constexpr float PICTURE_OPACITY = 0.85F;

// Puts a group straight into the state that slideOut ends in.
void putOut(Object group, Vec2 position) {
    group->child(0)->setAnchoredPosition(position);
    group->setActive(false);
}

}  // namespace

Object SongbookTransitions::listview() const {
    return verticleGroup->object()->parent();
}

void SongbookTransitions::setupAppearanceValues() {
    // Far enough for the name too, which stands in the middle.
    headerTravel_ = object()->width() * 0.75F;
    // The list must be at rest when this is read; measured while out of sight, the wrong place
    // would be taken for its resting one.
    listviewPosYIn_ = listview()->localPosition().y;
    // A full screen height down and 5 more: at rest on 0 with a height of 1920, the list hides at
    // -1925.
    listviewPosYOut_ = listviewPosYIn_ - object()->height() - 5;
    putOut(diamondGroup, {headerTravel_, 0});
    setDisappearedExceptDiamondGroup();
}

void SongbookTransitions::setDisappearedExceptDiamondGroup() const {
    putOut(avatarGroup, {-headerTravel_, 0});
    putOut(footerGroup, FOOTER_OUT);
    listview()->setLocalY(listviewPosYOut_);
    book()->itemNextSong->setDisappeared();
    topGradient->alpha = 0;
}

void SongbookTransitions::startAppearanceEffect(Action onComplete) {
    // Tweens left from an earlier transition would pull the same parts the other way.
    tween().killAll();
    book()->isFocus = true;
    GameSystem::currentScene() = "Songbook";
    // The badge stays hidden until the footer has arrived; showRest then zooms it in.
    DailyRewardNotification::setInvisible();
    // These lines undo what a disappearance leaves behind: a transparent list that takes no taps
    // and, after disappearExceptDiamondGroup, a background switched off.
    verticleGroup->alpha = 1;
    listview()->get<CanvasGroup>()->blocksPointer = true;
    listview()->get<CanvasGroup>()->interactable = true;
    BGObj->setActive(true);
    slideIn(avatarGroup);
    slideIn(diamondGroup);
    if (User::main().giftboxes() > 0) {
        giftBoxButton->object()->setActive(true);
        tween().fade(giftBoxButton, 1, IN_SECONDS);
    }
    loadBackground();
    tween().moveY(listview(), listviewPosYIn_, LIST_IN_SECONDS).onComplete([this, onComplete = std::move(onComplete)] {
        showRest(onComplete);
    });
}

void SongbookTransitions::showRest(Action onComplete) {
    slideIn(footerGroup).onComplete(DailyRewardNotification::zoomIn);
    fadeInTopGradient();
    book()->itemNextSong->zoomIn();
    tween().delay(ItemNextSong::ZOOM_IN_SECONDS,
                  [this, onComplete = std::move(onComplete)] { finishAppearance(onComplete); });
}

void SongbookTransitions::finishAppearance(const Action& onComplete) const {
    // A quick player has chosen a song already; a preview or a popup would get in its way.
    if (Scenes::isLoaded(SceneHelper::SN_LOADING_SONG)) return;
    book()->isAnimating = false;
    const bool popupsFollow = static_cast<bool>(onComplete);
    // If unlocked songs or a challenge are about to open, the preview would play into them, so it
    // waits. The push flag must be read before onComplete runs, because
    // onAppearanceEffectCompleted clears it.
    if (!popupsFollow || (!SongbookPopups::canShowPopupNewUnlockedSong() && !GameSystem::openFromPushNotification())) {
        book()->resumePreviewing();
    }
    callIfSet(onComplete);
}

void SongbookTransitions::loadBackground() {
    const auto show = [image = bgImage](Sprite picture) {
        const float aspect = picture.size.x / picture.size.y;
        const Vec2 room = image->object()->parent()->size();
        // Scales the picture to cover its parent while keeping its shape. A 1000 by 500 picture
        // has aspect 2; in a room of 1080 by 1920 the greater of 540 and 1920 counts, which gives
        // 3840 by 1920.
        image->object()->setSize(Vec2(aspect, 1) * std::max(room.x / aspect, room.y));
        image->sprite = std::move(picture);
        Tweener(image).fade(image, PICTURE_OPACITY, IN_SECONDS);
    };
    startRoutine(DownloadHelper::LoadBGImage(show));
}

void SongbookTransitions::disappear(Action onComplete) {
    tween().killAll();
    // With the focus gone, onScrollListener ignores a list that is still rolling and cannot
    // disturb the shade's fade.
    book()->isFocus = false;
    book()->isAnimating = true;
    // While fading, the list no longer responds but still catches taps. When the fade ends,
    // blocksPointer is cleared too, and taps reach what lies beneath.
    listview()->get<CanvasGroup>()->interactable = false;
    slideOut(footerGroup, FOOTER_OUT);
    slideOut(avatarGroup, {-headerTravel_, 0});
    fadeOutTopGradient();
    // This fade takes 0.3 seconds against the list's 0.2, so the button is still fading when
    // onComplete is called.
    tween().fade(giftBoxButton, 0, IN_SECONDS).onComplete([this] { giftBoxButton->object()->setActive(false); });
    tween().fade(verticleGroup, 0, OUT_SECONDS).onComplete([this, onComplete = std::move(onComplete)] {
        listview()->get<CanvasGroup>()->blocksPointer = false;
        // Cleared before the callback, which may set it again, as disappearNDestroy does.
        book()->isAnimating = false;
        callIfSet(onComplete);
    });
}

void SongbookTransitions::startDisappearanceEffect(Action onComplete) {
    disappear(std::move(onComplete));
    slideOut(diamondGroup, {headerTravel_, 0});
}

void SongbookTransitions::startDisappearanceEffectExceptDiamondGroup(Action onComplete) {
    disappear(std::move(onComplete));
    book()->itemNextSong->zoomOut();
}

void SongbookTransitions::disappearExceptDiamondGroup(Action onComplete) {
    SongPreview::stop();
    BGObj->setActive(false);
    startDisappearanceEffectExceptDiamondGroup([this, onComplete = std::move(onComplete)] {
        // Once faded, the list and the groups are set to their hidden places, so the next
        // appearance brings them in from outside.
        setDisappearedExceptDiamondGroup();
        callIfSet(onComplete);
    });
}

void SongbookTransitions::disappearNDestroy(Action onComplete) {
    SongPreview::stop();
    startDisappearanceEffect([this, onComplete = std::move(onComplete)] {
        // The flag was cleared just before this callback; setting it again marks the song book as
        // busy until it is unloaded.
        book()->isAnimating = true;
        callIfSet(onComplete);
        tween().fade(bgImage, 0, IN_SECONDS);
        tween().delay(UNLOAD_AFTER_SECONDS, [this] { Scenes::unloadSceneOf(object()); });
    });
}

Tween SongbookTransitions::slideIn(Object group) const {
    group->setActive(true);
    // The tween is returned so that the caller can add what happens on arrival.
    return tween().moveAnchored(group->child(0), Vec2(0), IN_SECONDS);
}

void SongbookTransitions::slideOut(Object group, Vec2 to) const {
    tween().moveAnchored(group->child(0), to, OUT_SECONDS).ease(Ease::Linear).onComplete([group] {
        group->setActive(false);
    });
}

void SongbookTransitions::onScrollListener(float position) {
    if (!book()->isFocus) return;
    // Scrolled by 150, the shade is at half strength. The value is kept, so that fadeInTopGradient
    // returns to it after the song book has been away.
    topGradientAlpha_ = std::clamp(position / GRADIENT_SCROLL, 0.0F, 1.0F);
    topGradient->alpha = topGradientAlpha_;
}

void SongbookTransitions::fadeInTopGradient() const {
    tween().fade(topGradient, topGradientAlpha_, IN_SECONDS);
}

void SongbookTransitions::fadeOutTopGradient() const {
    tween().fade(topGradient, 0, OUT_SECONDS);
}

void SongbookTransitions::moveOutListviewOfSong(Action onComplete) const {
    tween().moveY(listview(), listviewPosYOut_, OUT_SECONDS).onComplete(std::move(onComplete));
}

void SongbookTransitions::moveIn(std::string_view effect, Action onComplete) {
    book()->isFocus = true;
    listview()->setActive(true);
    menuRoot->setActive(true);
    if (effect == "slideLeft" || effect == "slideRight") {
        const auto place = [this](float x) {
            listview()->setLocalX(x);
            menuRoot->setLocalX(x);
        };
        tween()
            .value(effect == "slideLeft" ? SIDE_OUT : -SIDE_OUT, 0, IN_SECONDS, place)
            .onComplete(std::move(onComplete));
    } else if (effect == "fade") {
        const auto show = [this](float alpha) {
            listview()->get<CanvasGroup>()->alpha = alpha;
            menuRoot->get<CanvasGroup>()->alpha = alpha;
        };
        tween().value(0, 1, IN_SECONDS, show).ease(Ease::Linear).onComplete(std::move(onComplete));
    }
}

void SongbookTransitions::moveOut(std::string_view effect) {
    book()->isFocus = false;
    book()->isAnimating = true;
    if (effect != "slideLeft") return;
    tween().moveX(listview(), -SIDE_OUT, IN_SECONDS);
    // The menu travels by the screen's width and a fifth more, 1296 on a width of 1080.
    tween().moveX(menuRoot, -1.2F * object()->width(), IN_SECONDS).onComplete([this] { book()->isAnimating = false; });
}

}  // namespace vrillo
