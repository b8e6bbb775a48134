/*
 * Sets up what surrounds a bench: a gradient ground, a stage with a camera of its own, and a
 * canvas of controls whose back button unloads the scene. A bench puts its objects under `stage`
 * and its buttons on `controls`.
 */
#include "devtools/benches/bench_frame.h"

#include <utility>

#include "core/ui/kit/kit.h"
#include "devtools/dev_order.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace vrillo {
namespace {

// Used as a bit position in the camera's mask, so it has to stay below 32.
constexpr int STAGE_LAYER = 30;

}  // namespace

BenchFrame::BenchFrame(Object root, const char* title) {
    Input::blockAllButPointers(root);
    const Object ground = root->addChild("Ground");
    ground->add<Canvas>(DevOrder::BENCH_GROUND);
    ground->add<Shape>(ShapeStyle{.color = Palette::SKY_TOP, .gradient = Gradient{Palette::SKY_BOTTOM, Towards::Down}});

    stage = root->addChild("Stage");
    stage->layer = STAGE_LAYER;
    camera = root->addChild("Bench Camera")->add<Camera>(DevOrder::BENCH_CAMERA);
    camera->cullingMask = 1U << STAGE_LAYER;

    controls = root->addChild("Bench");
    controls->add<Canvas>(DevOrder::BENCH_CONTROLS);
    Kit::header(controls, title).back->onClick.connect(root, [root] { Scenes::unloadSceneOf(root); });
}

void BenchFrame::addButton(std::string name, const char* caption, Action action) {
    // The first button sits at 60 and the second at 60 plus one button height and one gap; the
    // count goes up as it is read.
    const float above = 60 + static_cast<float>(buttons_++) * (Metrics::BUTTON_HEIGHT + Metrics::GAP);
    const Placement place = Place::at(Align::Bottom, {0, above}, {720, Metrics::BUTTON_HEIGHT});
    Kit::button(controls, std::move(name), ButtonKind::Slate, caption, place)
        ->onClick.connect(controls, std::move(action));
}

Object BenchFrame::addHint(const char* text) const {
    const Placement place = Place::top(120, Metrics::HEADER_HEIGHT, Metrics::MARGIN);
    return Kit::label(controls, "Hint", text, Type::DETAIL.wrapped(), place)->object();
}

}  // namespace vrillo
