#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace vrillo {

/// The engine with one canvas, worked through the input queue. Points are in canvas units from the screen's centre.
class UiTest : public EngineTest {
protected:
    static Object makeCanvas(int order);
    static Object box(Object parent, Vec2 size, Vec2 position = Vec2(0), std::string name = "Box");
    static Vec2 centreOf(Object object) { return object->worldRect().centre(); }

    void press(Vec2 point, int finger = 0);
    /// In equal steps, one a frame.
    void slide(Vec2 to, int frames = 1);
    void release(int finger = 0);
    void tap(Vec2 point);
    /// Rests before it lets go, so nothing coasts.
    void drag(Vec2 from, Vec2 to);

    Object canvas = makeCanvas(100);

private:
    Vec2 pointer_{0};
};

}  // namespace vrillo
