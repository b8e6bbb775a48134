#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/base/job.h"
#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/base/state.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/net/request.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace vrillo {
namespace {

/// In seconds. After a longer stall the fixed steps do not try to catch up.
constexpr float MAX_FIXED_STEP_DEBT = 0.25F;
/// In seconds. Frames in lockstep wait for the network, or the game's time-outs would run far faster than a server.
constexpr double MAX_NETWORK_WAIT = 0.02;

}  // namespace

Engine::Engine(const EngineOptions& options) : lockstep_(options.lockstep) {
    resetState();
    setDataDir(options.dataDir);
    Screen::setSize(options.screenSize);
    Random::seed(options.seed);
}

Engine::~Engine() {
    Scenes::destroyAll();

    resetState();
}

void Engine::step(double seconds) {
    const Prefs::Batch frame;

    // What came in since the last frame
    Audio::dropUnheard();
    Time::advance(seconds);
    Worker::collect(lockstep_);
    Requests::step(lockstep_ ? std::min(seconds, MAX_NETWORK_WAIT) : 0);
    Input::step();
    Platform::step();
    Pointer::step();

    // The game's own work
    runFixedSteps();
    world().step(FRAME_CALL);
    Tweens::step();
    Physics::step();
    Scenes::step();
    Routines::step(false);
    updateLayouts();
    world().step(LATE_FRAME_CALL);

    // Making the frame ready to be drawn
    world().destroyDoomed();
    world().startNewComponents();
    updateLayouts();
}

void Engine::runFixedSteps() {
    fixedStepDebt_ = std::min(fixedStepDebt_ + Time::delta(), MAX_FIXED_STEP_DEBT);
    for (; fixedStepDebt_ >= Time::FIXED_STEP; fixedStepDebt_ -= Time::FIXED_STEP) {
        world().step(FIXED_STEP_CALL);
        Routines::step(true);
    }
}

void Engine::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    const Prefs::Batch pause;
    for (const auto& component : findComponents<Component>()) {
        if (component->isRunning()) runContained([&] { component->onPause(paused); });
    }
}

}  // namespace vrillo
