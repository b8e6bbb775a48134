#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "host/window/window.h"
#include "support/engine_test.h"

namespace vrillo {

inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
inline constexpr Color BLUE{0, 0, 1, 1};

MATCHER_P(LooksLike, expected, "") {
    constexpr float TOLERANCE = 0.03F;
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::abs(arg.r - expected.r) < TOLERANCE && std::abs(arg.g - expected.g) < TOLERANCE &&
           std::abs(arg.b - expected.b) < TOLERANCE;
}

/// Draws on a black screen of 540 x 960 pixels, two canvas units to a pixel.
class RenderTest : public EngineTest {
protected:
    using Painting = std::function<void(DrawList&)>;

    struct Painter : View {
        Painter(Painting function, int drawOrder) : View(drawOrder), painting(std::move(function)) {}
        void draw(DrawList& list) override { painting(list); }
        Painting painting;
    };

    static Handle<View> paint(Painting painting, int order = 0) {
        return makeObject()->add<Painter>(std::move(painting), order);
    }

    void capture() {
        if (!window) window = Window::offscreen();
        picture = renderer.capture();
    }

    /// At a point in canvas units.
    Color at(float x, float y) const {
        return picture.at(static_cast<int>(std::floor(270 + x / 2)), static_cast<int>(std::floor(480 - y / 2)));
    }

    /// For white on black: the covered area in square pixels, and how many pixels are covered only in part.
    std::pair<double, int> coverage() const {
        double area = 0;
        int partial = 0;
        for (std::size_t i = 0; i < picture.pixels.size(); i += Picture::CHANNELS) {
            area += picture.pixels[i] / 255.0;
            partial += picture.pixels[i] > 25 && picture.pixels[i] < 230 ? 1 : 0;
        }
        return {area, partial};
    }

    std::unique_ptr<Window> window;
    Renderer renderer;
    Picture picture;
};

}  // namespace vrillo
