#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace vrillo {

class Camera;

/// What the test benches have in common: they hide the game, keep input from it, and have a way back.
struct BenchFrame {
    BenchFrame(Object root, const char* title);

    /// Sees only what is below `stage`.
    Handle<Camera> camera;
    Object stage;
    /// The canvas in front of the stage.
    Object controls;

    /// Above those added before, at the foot of the screen.
    void addButton(std::string name, const char* caption, Action action);
    /// A line below the title. Returns its object.
    Object addHint(const char* text) const;

private:
    int buttons_ = 0;
};

}  // namespace vrillo
