/*
 * Advances its object along z between the run's start and end signals. `z_` holds the precise
 * place and the object gets a rounded copy, so a move made past `placeAt` is overwritten by the
 * next running frame.
 */
#include "gameplay/ball/move_forward.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "gameplay/run/game_manager.h"

namespace vrillo {

void MoveForward::placeAt(Vec3 position) {
    // A tween still running would pull the rig away from its new place.
    Tweens::killOn(object());
    object()->setLocalPosition(position);
    object()->setLocalEuler(Vec3(0));
    z_ = position.z;
    Physics::teleported(object());
}

void MoveForward::onCreate() {
    z_ = object()->localPosition().z;
}

void MoveForward::onEnable() {
    GameManager::OnGameStarted().connect(this, [this] {
        logInfo("OnGameStarted");
        isStarted = true;
    });
    GameManager::OnGameEnded().connect(this, [this] { isStarted = false; });
}

void MoveForward::onDisable() {
    GameManager::OnGameStarted().disconnect(this);
    GameManager::OnGameEnded().disconnect(this);
}

void MoveForward::onFrame() {
    if (!isStarted) return;
    z_ += static_cast<double>(GameManager::gameSpeed()) * Time::unscaledDelta();
    object()->setLocalZ(static_cast<float>(z_));
}

}  // namespace vrillo
