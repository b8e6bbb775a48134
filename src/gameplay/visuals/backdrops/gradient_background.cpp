/*
 * Draws the sky as a mesh seen by a second camera, ordered before the one on this object. The
 * plane is built once, and after that only its vertex colours are swapped, so the colours run
 * smoothly from edge to edge. One variant repaints when the combo level changes, the other once
 * after a random delay.
 */
#include "gameplay/visuals/backdrops/gradient_background.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace vrillo {
namespace {

/// What a camera of 60 degrees sees at a distance of 1.
constexpr float HALF_VIEW = 0.577F;

}  // namespace

void GradientPlane::makePlane(std::span<const float> edges, float halfWidth) {
    const auto camera = sibling<Camera>();
    if (!camera) return logError("Must attach GradientBackground script to the camera");
    gradientLayer = std::clamp(gradientLayer, 0, 31);
    // This camera draws later, so a background of its own would cover the plane. It also gives up
    // the plane's layer, which leaves that to the new camera.
    camera->background.reset();
    camera->cullingMask &= ~(1U << gradientLayer);
    object()->scene()->addChild("Gradient Cam")->add<Camera>(camera->order - 1)->cullingMask = 1U << gradientLayer;

    mesh = std::make_shared<Mesh>();
    for (const float y : edges) {
        const auto i = static_cast<std::uint32_t>(mesh->positions.size());
        mesh->positions.insert(mesh->positions.end(), {{-halfWidth, y, 1}, {halfWidth, y, 1}});
        // Two triangles join this edge to the one before: at the second edge i is 2, which gives
        // 0, 1, 2 and 1, 3, 2.
        if (i > 0) mesh->indices.insert(mesh->indices.end(), {i - 2, i - 1, i, i - 1, i + 1, i});
    }
    const Object plane = object()->scene()->addChild("Gradient Plane");
    plane->layer = gradientLayer;
    plane->add<MeshRenderer>(mesh, Material::unlit());
}

void GradientPlane::paint(std::span<const Color> colors) const {
    if (!mesh) return;
    mesh->colors.clear();
    for (const Color color : colors) mesh->colors.insert(mesh->colors.end(), 2, color);
}

void GradientBackground::onCreate() {
    colorNomal_ = colorsNomal.at(Random::newStream().range(0, static_cast<int>(colorsNomal.size()) - 1));
    makePlane(std::array{HALF_VIEW, -HALF_VIEW}, 10);
    onComboxChange(0);
}

void GradientBackground::onComboxChange(int comboLevel) {
    // With three combo pairs, level 3 reads index 2, and level 4 leaves the colours as they are.
    if (comboLevel < 0 || std::cmp_greater(comboLevel, colorsCombo.size())) return;
    const Colors& pair = comboLevel == 0 ? colorNomal_ : colorsCombo[comboLevel - 1];
    paint(std::array{pair.top, pair.bottom});
}

void GradientBackground2::onCreate() {
    // onStart indexes m_colors without a check, so a level outside it has to be caught here.
    if (m_level >= 0 && std::cmp_less(m_level, m_colors.size())) return;
    logError("Not enough colors for level {} on {}", m_level, name());
    object()->remove(this);
}

void GradientBackground2::onStart() {
    makePlane(m_elevationsTopDown, m_width);
    paint(m_colors[m_level].startColors);
    tween().delay(Random::newStream().value(), [this, colors = m_colors[m_level].endColors] { paint(colors); });
}

}  // namespace vrillo
