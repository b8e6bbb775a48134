/*
 * Converts between world, screen and canvas, and draws the visuals that the camera sees. draw()
 * gathers them into a scratch list, sorts it so that solid visuals come before the others, and
 * hands them to the projector one by one. The conversions share the view and projection matrices,
 * which are computed anew at each call.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/callback.h"
#include "engine/base/screen.h"
#include "engine/base/state.h"
#include "engine/render/draw_list.h"
#include "engine/render/projector.h"
#include "engine/render/visual.h"

namespace vrillo {
namespace {

struct Seen {
    Visual* visual;
    Mat4 model;
    bool solid;
    float distance;
    /// Keeps the order of equals steady.
    std::size_t rank;

    // False sorts before true, so solid visuals come first, and their sorting order is ignored.
    // The negated distance puts the farther one ahead: at equal order, distances 9 and 4 give -9
    // and -4, and the one at 4 is drawn later.
    auto key() const { return std::tuple(!solid, solid ? 0 : visual->sortingOrder, -distance, rank); }
};

struct Scratch {
    Projector projector;
    std::vector<Seen> seen;
};

void gatherSorted(const Camera& camera, std::vector<Seen>& seen) {
    const Mat4 view = camera.viewMatrix();
    seen.clear();
    // Grows only in a frame that has made new visuals, not when more of them come into view.
    seen.reserve(Visual::all().size());
    for (const Handle<Visual>& visual : Visual::all()) {
        // Layers wrap at 32 to keep the shift within the mask, so layer 33 uses bit 1.
        if (!visual->isRunning() || (camera.cullingMask >> (visual->object()->layer & 31) & 1U) == 0) continue;
        const Mat4 model = visual->object()->worldMatrix();
        const float distance = (view * model[3]).z;
        // A NaN among the keys would break the strict ordering that std::sort requires.
        if (std::isfinite(distance)) seen.push_back({visual.get(), model, visual->isSolid(), distance, seen.size()});
    }
    std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.key() < b.key(); });
}

}  // namespace

Mat4 Camera::viewMatrix() const {
    // This inverts the camera's pose: for a unit quaternion the conjugate is the inverse. The
    // object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(object()->worldRotation())), -object()->worldPosition());
}

Mat4 Camera::projectionMatrix() const {
    const float aspect = Screen::canvasSize().x / Screen::canvasSize().y;
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec4 seen = viewMatrix() * Vec4(point, 1);
    const Vec4 clip = projectionMatrix() * seen;
    const Vec2 offCentre = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {(offCentre + 1.0F) * 0.5F * Screen::size(), seen.z};
}

Vec3 Camera::screenToWorld(Vec3 pixelAndDistance) const {
    const Mat4 projection = projectionMatrix();
    const Vec2 offCentre = Vec2(pixelAndDistance) / Screen::size() * 2.0F - 1.0F;
    // Undoes the scale of the projection. In perspective the offset also grows with the distance:
    // at 60 degrees and distance 10, the top edge lies 10 / 1.732 = 5.77 up.
    const Vec2 seen = offCentre / Vec2(projection[0][0], projection[1][1]) * (orthographic ? 1 : pixelAndDistance.z);
    return object()->worldPosition() + object()->worldRotation() * Vec3(seen, pixelAndDistance.z);
}

Vec2 Camera::worldToCanvas(Vec3 point) const {
    return Screen::toCanvas(worldToScreen(point));
}

void Camera::draw(DrawList& list) {
    if (background) list.rect(list.clip, *background);
    Projector& projector = state<Scratch>().projector;
    std::vector<Seen>& seen = state<Scratch>().seen;
    gatherSorted(*this, seen);
    // Solid visuals sort first, so the front one tells whether there are any.
    projector.begin(*this, list.frame(), !seen.empty() && seen.front().solid);
    for (const Seen& item : seen) {
        if (!item.solid) projector.drawStrokes();
        runContained([&] { item.visual->draw(projector, item.model); });
    }
    projector.drawStrokes();
}

}  // namespace vrillo
