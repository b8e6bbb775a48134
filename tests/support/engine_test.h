#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "support/logged_exceptions.h"
#include "support/temp_dir.h"

namespace vrillo {

/// The engine with no game in it. A logged exception fails the test unless the test takes it.
class EngineTest : public testing::Test, protected LoggedExceptions {
protected:
    static constexpr double FRAME = 1.0 / 60;

    EngineTest();

    void step(int frames = 1);
    void wait(double seconds);
    /// A new engine on the same data folder.
    void restart();
    static Object makeObject(std::string name = "Object") { return Scenes::mainRoot()->addChild(std::move(name)); }

    TempDir dir;
    std::optional<Engine> engine;
};

}  // namespace vrillo
