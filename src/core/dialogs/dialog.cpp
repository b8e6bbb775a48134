/*
 * Runs a modal dialog from its opening animation to the unloading of its scene. A back press, the
 * close button and a direct call all end in `closeDialog`, where `closing_` lets the first call
 * through. The end of the slide then runs the callbacks and `removeSelf`.
 */
#include "core/dialogs/dialog.h"

#include "core/sound/sound_manager.h"
#include "core/ui/canvas_group_of.h"
#include "core/ui/transform_effect.h"
#include "engine/ui/image.h"

namespace vrillo {
namespace {

constexpr float RESIZE_SECONDS = 0.2F;

}  // namespace

void Dialog::onEnable() {
    BackPressHandler::addListener(this);
}

void Dialog::onDisable() {
    BackPressHandler::removeListener(this);
}

void Dialog::onStart() {
    // A dialog that was closed before its start, as a `fill` given to `openDialog` may do, is not
    // animated in.
    if (!closing_) showDialog();
}

void Dialog::showDialog() {
    slide_ = TransformEffect::slideDown({panel()});
    fadeIn_ =
        tween().fade(sibling<Image>(), 0, TransformEffect::SECONDS).from().onComplete([this] { onDialogAppeared(); });
    if (openingSound != Sound::None) SoundManager::instance()->playClip(openingSound);
}

bool Dialog::onBackPress() {
    if (closing_) return true;
    SoundManager::playSoundOnClick();
    closeDialog();
    return true;
}

void Dialog::onClickButtonClose() {
    // The qualified name calls this class's version even where a derived class overrides
    // `onBackPress`.
    Dialog::onBackPress();
}

void Dialog::closeDialog(Action onComplete) {
    // Sets the flag and tests its old value in one step. The action of a second call is dropped,
    // not queued.
    if (std::exchange(closing_, true)) return;
    canvasGroupOf(object())->interactable = false;
    // The opening animations end here because the closing ones drive the same image and panel.
    fadeIn_.kill();
    slide_.stop();
    tween().fade(sibling<Image>(), 0, TransformEffect::SECONDS);
    TransformEffect::slideUp({panel()}).OnComplete(this, [this, onComplete = std::move(onComplete)] {
        // A failing action must not leave the invisible backdrop blocking the screen.
        runContained([this] { callIfSet(onClosed); });
        runContained([&onComplete] { callIfSet(onComplete); });
        removeSelf();
    });
}

void Dialog::removeSelf() {
    Scenes::unloadSceneOf(object());
}

void Dialog::setBackgroundHeight(float height) {
    tween().height(panel(), height, RESIZE_SECONDS);
}

}  // namespace vrillo
