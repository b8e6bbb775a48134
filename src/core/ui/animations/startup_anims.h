#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace vrillo {

/// One element of a screen that builds itself up. It starts hidden; the callback runs when its own tween ends.
class StartupBaseAnim : public Component {
public:
    virtual void show(Action /*onComplete*/) {}
    virtual void hide(Action /*onComplete*/) {}
};

/// Fades its object's canvas group, which it adds when there is none.
class StartupFadeAnim : public StartupBaseAnim {
public:
    void onCreate() override;
    void show(Action onComplete) override;
    void hide(Action onComplete) override;
};

enum class MoveDirection : std::uint8_t { Left, Right, Up, Down };

/// Slides in from a whole canvas away.
class StartupMoveAnim : public StartupBaseAnim {
public:
    explicit StartupMoveAnim(MoveDirection from = MoveDirection::Left) : moveFrom(from) {}

    MoveDirection moveFrom;
    Vec2 startupPosition{0};
    Vec2 animatingPostion{0};
    bool isInitialized = false;

    void onStart() override;
    void show(Action onComplete) override;
    void hide(Action onComplete) override;

private:
    void moveTo(Vec2 position, Action onComplete) const;
};

class StartupZoomAnim : public StartupBaseAnim {
public:
    Vec3 startupScale{1};

    void onCreate() override;
    void show(Action onComplete) override;
    void hide(Action onComplete) override;
};

}  // namespace vrillo
