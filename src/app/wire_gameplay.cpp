/*
 * Registers the sky and run scenes, and connects `deleteOwnedBalls` to a pass that calls
 * `setInactiveInLocal` on each listed ball.
 */
#include "app/wiring.h"
#include "core/app/upward.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/run/run_scene.h"
#include "gameplay/visuals/sky/sky_scene.h"

namespace vrillo {

void wireGameplay() {
    registerSky();
    registerRunScenes();
    Upward::progress().deleteOwnedBalls = [] {
        for (BallData& ball : BallHelper::ballList()) BallHelper::setInactiveInLocal(ball);
    };
}

}  // namespace vrillo
