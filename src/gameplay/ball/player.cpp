/*
 * Turns taps into jumps, and missed platforms into a fall that ends the run. `tap` leads to
 * `DoMove`, which starts two tweens of equal length: the parent steps sideways or turns to the
 * next lane while the sphere leaps. At the end of the leap `dlg_onJumpDone` judges the landing;
 * `onFrame` starts the fall after a miss or when the ground runs out. The motion is split: the
 * parent carries travel and lane, this object the rolling height, the sphere the leap and the
 * fall.
 */
#include "gameplay/ball/player.h"

#include <cmath>
#include <utility>

#include "core/events/event_manager.h"
#include "core/settings/remote_config.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/ball/ground_ray.h"
#include "gameplay/ball/input_touch.h"
#include "gameplay/ball/move_forward.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/hud/canvas_manager.h"
#include "gameplay/run/effects.h"
#include "gameplay/run/game_manager.h"

namespace vrillo {
namespace {

constexpr float DEFAULT_SCALE = 1.3F;
constexpr float JUMP_HEIGHT = 1.5F;
/// In seconds. Keeps rounding from ending a stretched jump a hair short of its platform.
constexpr float STRETCH_MARGIN = 0.002F;
constexpr float FALL_DEPTH = 5;
constexpr float CONTINUE_DROP_SECONDS = 0.5F;
/// Seconds for which taps are ignored.
constexpr float LOCK_AFTER_START = 1;
constexpr float LOCK_AFTER_RETURN = 2;
constexpr float TRAIL_WIDTH_PER_SIZE = 0.85F;
constexpr float TRAIL_LEAD = 0.15F;
constexpr float TRAIL_AFTERLIFE_SECONDS = 1;

void announce(std::string_view eventName) {
    EventManager::TriggerEvent(GameEvent{eventName});
}

}  // namespace

void Player::onCreate() {
    transformParent = object()->parent();
    parentOriginalPos = transformParent->worldPosition();
    // Must come before the canvas position is measured below, as it changes the ball's height.
    setStartPosition();
    const auto camera = transformParent->getInChildren<Camera>();
    relativeBallPosition = {0, camera->worldToCanvas(object()->worldPosition()).y, 0};
    updateJumpingSpeed(1);
    renderBallObject();
}

void Player::onEnable() {
    InputTouch::OnTouchLeft().connect(this, [this] { MoveLeft(); });
    InputTouch::OnTouchRight().connect(this, [this] { MoveRight(); });
    GameManager::OnGameStarted().connect(this, [this] { OnGameStarted(); });
    GameManager::OnGameEnded().connect(this, [this] { OnGameEnded(); });
}

void Player::onDisable() {
    InputTouch::OnTouchLeft().disconnect(this);
    InputTouch::OnTouchRight().disconnect(this);
    GameManager::OnGameStarted().disconnect(this);
    GameManager::OnGameEnded().disconnect(this);
}

void Player::onFrame() {
    if (!isStarted || isGameOver) return;
    rotateTheBall();
    // Either the last jump missed or the ball rolled off its platform. `fall` sets `isGameOver`
    // before its first wait, which keeps later frames from starting another.
    if (!isJumping && (!isJumpIntoPlatform_ || !isGrounded())) startRoutine(fall());
}

// Starting and ending

void Player::moveDownOnStart() {
    tween().moveY(object(), rollingPosY, 0).onComplete([this] {
        shadow->setActive(true);
        gameManager->startGame();
        announce(GameEvent::EVENT_PLAYER_START_RUNNING);
    });
}

void Player::moveDownOnContinue(Action onComplete) {
    tween()
        .moveY(object(), rollingPosY, CONTINUE_DROP_SECONDS)
        .ease(Ease::InQuad)
        .onComplete([this, onComplete = std::move(onComplete)] {
            shadow->setActive(true);
            announce(GameEvent::EVENT_PLAYER_START_RUNNING);
            callIfSet(onComplete);
        });
}

void Player::OnGameStarted() {
    isStarted = true;
    acceptTapsAfter(LOCK_AFTER_START);
}

void Player::OnGameEnded() {
    // Cleared by hand because the leap killed below never reaches the callback that resets it.
    isJumping = isStarted = touchToJump = false;
    isGameOver = true;
    releaseBallTrail();
    stopAllRoutines();
    // A jump that the finish line cut short must not land.
    Tweens::killOn(sphere);
    Tweens::killOn(transformParent);
}

void Player::RestartPlayerFromContinue(bool isRestart) {
    isJumpIntoPlatform_ = true;
    isJumping = isGameOver = false;
    // Drops a tap remembered from before the fall.
    nextJump_ = 0;
    acceptTapsAfter(LOCK_AFTER_RETURN);
    setStartPosition();
    // The fall left the sphere FALL_DEPTH below its place.
    sphere->setLocalPosition(Vec3(0));
    announce(isRestart ? GameEvent::EVENT_GAMERESTART : GameEvent::EVENT_GAMECONTINUE);
}

void Player::placeAt(float z) {
    // Goes through `MoveForward`, which sums z on its own and would otherwise put the rig back.
    transformParent->get<MoveForward>()->placeAt({Vec2(parentOriginalPos), z});
    rotateTheBall();
}

void Player::setStartPosition() {
    shadow->setActive(true);
    object()->setLocalY(rollingPosY);
}

void Player::acceptTapsAfter(float seconds) {
    tween().delay(seconds, [this] { touchToJump = true; });
}

// Jumping

bool Player::PlayerCanJump() const {
    // The raycast comes last, so it runs just when the flags would allow a jump.
    return isStarted && touchToJump && !isJumping && !isGameOver && isGrounded();
}

void Player::tap(int sign) {
    // During a jump the latest tap replaces an earlier one and waits for the landing.
    if (isJumping) nextJump_ = sign;
    if (PlayerCanJump()) DoMove(sign);
}

void Player::DoMove(int sign) {
    Tweens::kill(AnimationCube::BALL_BOUNCE, Kill::Completing);
    // The side tapped is ignored here, so a remembered tap then means no more than "jump again".
    if (freePlay) sign = nextRotationIsRight() ? 1 : -1;
    const float flight = gameManager->timeToNextPlatform();
    // With 0.1 seconds of support, a platform 0.25 seconds away stretches the jump to 0.252. One
    // 0.35 seconds away is out of reach, and the jump keeps its usual length.
    if (flight > DEFAULT_JUMPING_TIME && flight < DEFAULT_JUMPING_TIME + earlyJumpSupportedTime) {
        animationTime = flight + STRETCH_MARGIN;
    }
    isJumping = true;
    releaseBallTrail();
    // Both this and the leap read `animationTime`, which must be settled by now.
    RotateTo(static_cast<float>(sign));
    makeJump();
    if (onJump) onJump(sign);
}

bool Player::nextRotationIsRight() const {
    const Course& course = gameManager->course;
    const int number = course.platformRollingOn + 1;
    const auto next = course.platformNoteMapping.find(number);
    // A direction of 0 counts as right.
    if (next != course.platformNoteMapping.end()) return next->second.direction >= 0;
    // A tap on the way to a song's first note may come before that note's platform is laid: it jumps into the void.
    if (course.find(number))
        logError("DOES NOT FIND NEXT PLATFORM: platformOnRollingOn = {}", course.platformRollingOn);
    return true;
}

void Player::RotateTo(float direction) {
    shadow->setActive(false);
    if (gameManager->vrilloMode == VrilloMode::VrilloInverse) return;
    // Rounding to a whole lane keeps small errors from adding up: if lanes were 45 degrees apart,
    // 89.6 would count as lane 2, and a step right would aim at exactly 135.
    const float lane = std::round(transformParent->localEuler().z / LANE_ANGLE) + direction;
    const Tween sideStep =
        gameManager->vrilloMode == VrilloMode::Flat
            ? tween().moveX(transformParent, gameManager->platformSpaceFlatMode * direction, animationTime).relative()
            : tween().rotate(transformParent, {0, 0, lane * LANE_ANGLE}, animationTime);
    // This ends just before the leap does, so a jump scores even if it then misses.
    sideStep.onComplete([this] {
        canvasManager->Add1Point();
        shadow->setActive(true);
    });
}

void Player::makeJump() {
    // The sphere leaps up and back to the same local position; the way forward comes from the
    // moving parent.
    tween().jump(sphere, sphere->localPosition(), JUMP_HEIGHT, 1, animationTime).onComplete([this] {
        // Both resets must precede `onJumDone`, which may start the next jump at once and set them
        // anew.
        animationTime = DEFAULT_JUMPING_TIME;
        isJumping = false;
        onJumDone();
    });
}

void Player::onJumDone() {
    // Has to be set before the first jump: calling an empty `std::function` throws.
    isJumpIntoPlatform_ = dlg_onJumpDone();
    if (!isJumpIntoPlatform_) return;
    if (nextJump_ != 0) {
        // Cleared as it is read, so one tap gives one jump. `PlayerCanJump` is not asked again.
        DoMove(std::exchange(nextJump_, 0));
    } else {
        createBallTrail();
    }
}

// A factor where 1 is the normal speed: 2 halves the jump from 0.2 to 0.1 seconds and the
// early-jump allowance with it.
void Player::updateJumpingSpeed(float percent) {
    animationTime = DEFAULT_JUMPING_TIME / percent;
    earlyJumpSupportedTime = RemoteConfig::getInstance().getEarlyJumpSupportedTime() / percent;
}

// A ball in the air counts as grounded.
bool Player::isGrounded() const {
    return isJumping || Physics::raycast(groundRay(object())).has_value();
}

Routine Player::fall() {
    SoundManager::instance()->playClip(Sound::Fall);
    releaseBallTrail();
    shadow->setActive(false);
    isGameOver = true;
    // Copied, so that a change of `animationTime` during the fall does not disturb it.
    const float duration = animationTime;
    for (float timer = 0; timer <= duration;) {
        timer += Time::delta();
        // The last step usually overshoots the duration; clamping ends the fall at exactly -5.
        sphere->setLocalY(-FALL_DEPTH * clamp01(timer / duration));
        co_await nextFrame();
    }
    announce(GameEvent::EVENT_GAMEOVER);
}

// The model and its trail

void Player::renderBallObject() {
    const int id = GameManager::testBall() ? GameManager::testBallID() : BallHelper::getCurrentBallId();
    const BallData* data = BallHelper::getPrefabNameById(id);
    // Covers a saved id that has no record. The default ball is in the catalogue.
    if (data == nullptr) data = BallHelper::getPrefabNameById(BallHelper::DEFAULT_BALL_ID);
    ball = Resources::instantiate("balls/" + data->prefabName, sphere);
    ball->setName("Ball");
    ball->setSiblingIndex(0);
    changeBallSize(DEFAULT_SCALE);
}

void Player::changeBallSize(float scale) {
    sphere->setLocalScale(scale);
    sphere->setLocalPosition(Vec3(0));
    // Read after the scaling above, since the world scale includes it. Taking the scale as the
    // diameter assumes a mesh one unit wide.
    ballSize = ball->getInChildren<MeshRenderer>()->object()->worldScale().x;
    shadow->setLocalY(-ballSize / 2);
    shadow->setLocalScale(ballSize);
    // The trail's place and width come from the ball's size, so it is made again.
    if (ballTrail_) {
        releaseBallTrail();
        createBallTrail();
    }
}

void Player::rotateTheBall() {
    // One turn per circumference: at size 1.3 that is about 4.08 units, so z = 2.04 gives about
    // 180 degrees. Deriving the angle from z lets `placeAt` set it directly.
    const float perimeter = ballSize * PI;
    ball->setLocalEuler({std::fmod(z(), perimeter) * 360 / perimeter, 0, 0});
}

void Player::createBallTrail() {
    const bool firstTheme = GameSystem::currentTheme() == Themes::Theme1;
    // One trail at a time. Themes other than the first need `enableTheme1BallTrail`, and the
    // effect setting applies to all.
    if (ballTrail_ || !(firstTheme || enableTheme1BallTrail) || !showsEffect(&GameSystem::ballTrail)) return;
    ballTrail_ = instantiate(ballTrailPrefab, object(), "BallTrail");
    ballTrail_->setLocalPosition({0, -ballSize / 2, TRAIL_LEAD});
    if (!firstTheme) return;
    const auto trail = ballTrail_->get<TrailRenderer>();
    trail->startWidth *= ballSize * TRAIL_WIDTH_PER_SIZE;
    trail->endWidth *= ballSize * TRAIL_WIDTH_PER_SIZE;
}

void Player::releaseBallTrail() {
    // Emptied first, so a second call does nothing.
    const Object trail = std::exchange(ballTrail_, nullptr);
    if (!trail) return;
    // Moved off the ball with its world place kept, so the trail stays behind for its last second.
    trail->setParent(gameManager->object(), Keep::World);
    trail->destroyAfter(TRAIL_AFTERLIFE_SECONDS);
}

}  // namespace vrillo
