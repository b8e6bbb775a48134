#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/dialogs/back_press_handler.h"
#include "core/sound/sound.h"
#include "core/ui/transform_effect.h"
#include "engine/base/callback.h"
#include "engine/scene/scenes.h"

namespace vrillo {

/// Base of every modal dialog, each in a scene of its own. Its object carries the full-screen backdrop image, and that
/// object's first child is the panel. A derived `onStart`, `onEnable` or `onDisable` calls this class's.
class Dialog : public Component, public BackPressListener {
public:
    Sound openingSound = Sound::None;
    /// Runs when the closing animation ends.
    Action onClosed;

    Object panel() const { return object()->child(0); }
    /// From then on it takes no taps and ignores a second close.
    bool isClosing() const { return closing_; }

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    bool onBackPress() override;

    virtual void onClickButtonClose();
    /// Animates out, then runs `onClosed`, the action and `removeSelf`.
    virtual void closeDialog(Action onComplete);
    void closeDialog() { closeDialog({}); }
    /// Animates the panel's height.
    void setBackgroundHeight(float height);

protected:
    virtual void showDialog();
    virtual void onDialogAppeared() {}
    /// Unloads its own copy of its scene.
    virtual void removeSelf();

private:
    bool closing_ = false;
    TransformEffect::iTransform slide_;
    Tween fadeIn_;
};

/// Loads a scene on top and hands the `T` of that very copy to `fill`, before its `onStart`. Should the owner be gone
/// by then, the copy is unloaded again.
template <class T>
SceneLoad openDialog(std::string scene, Owner owner, std::function<void(Handle<T>)> fill) {
    SceneLoad load = Scenes::loadAdditive(std::move(scene));
    load.then<T>(Owner::game(), [owner, fill = std::move(fill)](Handle<T> dialog) {
        if (owner.alive()) return fill(dialog);
        const Object copy = dialog->object()->scene();
        copy->setActive(false);
        Scenes::unloadSceneOf(copy);
    });
    return load;
}

}  // namespace vrillo
