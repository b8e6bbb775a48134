#pragma once

#include <functional>

#include "engine/scene/scenes.h"

namespace vrillo {

class CanvasManager;
class GameManager;
class MoveForward;

/// The ball's rig. It hangs below its parent, which runs along the run axis and turns about it at each jump.
class Player : public Component {
public:
    static constexpr float rollingPosY = -3;
    static constexpr float DEFAULT_JUMPING_TIME = 0.2F;

    /// The rig's first child, which leaps; its own first child is the ball's model.
    Object sphere;
    Object shadow;
    Handle<GameManager> gameManager;
    Handle<CanvasManager> canvasManager;
    /// Carries a `TrailRenderer`.
    Template ballTrailPrefab;

    /// Called at each take-off with its side: -1 left, +1 right.
    std::function<void(int)> onJump;
    /// Called at the end of each jump; says whether the ball came down on a platform.
    std::function<bool()> dlg_onJumpDone;

    bool isStarted = false;
    bool isJumping = false;
    bool isGameOver = false;
    bool touchToJump = false;
    /// A jump goes towards the next platform, whichever side was tapped.
    bool freePlay = true;
    /// The second theme clears this while it shows a trail of its own.
    bool enableTheme1BallTrail = true;

    /// Seconds that the next jump takes.
    float animationTime = DEFAULT_JUMPING_TIME;
    /// A jump may be stretched by this many seconds to reach the next platform.
    float earlyJumpSupportedTime = 0;
    float speedMultipleOnJump = 1;
    /// The model's diameter.
    float ballSize = 1;
    Object ball;
    Object transformParent;
    Vec3 parentOriginalPos{0};
    /// Where the ball is seen, in canvas units from the screen's centre.
    Vec3 relativeBallPosition{0};

    /// Its place on the run axis.
    float z() const { return object()->worldPosition().z; }
    /// Puts the rig on the start lane at this place.
    void placeAt(float z);

    void MoveLeft() { tap(-1); }
    void MoveRight() { tap(1); }
    bool PlayerCanJump() const;
    void lockTouch() { touchToJump = false; }

    void moveDownOnStart();
    void moveDownOnContinue(Action onComplete);
    /// Brings the ball back after a fall and raises "GameRestart" or "GameContinue".
    void RestartPlayerFromContinue(bool isRestart);

    void changeBallSize(float scale);
    void setAdditionalSpeedOnJump(float percent) { speedMultipleOnJump = percent / 100 + 1; }
    void updateJumpingSpeed(float percent);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    void OnGameStarted();
    void OnGameEnded();
    void setStartPosition();
    void acceptTapsAfter(float seconds);

    void tap(int sign);
    void DoMove(int sign);
    bool nextRotationIsRight() const;
    void RotateTo(float direction);
    void makeJump();
    void onJumDone();
    bool isGrounded() const;
    Routine fall();

    void renderBallObject();
    void rotateTheBall();
    void createBallTrail();
    void releaseBallTrail();

    Object ballTrail_;
    /// A tap that came during a jump: -1, +1, or 0 for none.
    int nextJump_ = 0;
    bool isJumpIntoPlatform_ = true;
};

}  // namespace vrillo
