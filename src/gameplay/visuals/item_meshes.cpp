/*
 * Builds two jewels out of flat faces, each face with a colour of its own, from points set around
 * a circle. The order of a face's corners matters, as the star shows: its back faces list them the
 * other way round from its front faces.
 */
#include "gameplay/visuals/item_meshes.h"

#include <array>
#include <cmath>

namespace vrillo::ItemMeshes {
namespace {

/// A point of the unit circle, `step` of `steps` round.
Vec2 around(float step, int steps) {
    // Steps may be fractions: with 8 steps, 0.5 is 22.5 degrees.
    const float angle = 2 * PI * step / static_cast<float>(steps);
    return {std::sin(angle), std::cos(angle)};
}

}  // namespace

MeshRef diamond() {
    constexpr int SIDES = 8;
    constexpr Vec3 TIP{0, -0.5F, 0};
    const auto onRing = [](float step, float radius, float y) {
        const Vec2 point = around(step, SIDES) * radius;
        return Vec3(point.x, y, point.y);
    };
    const auto girdle = [&onRing](float step) { return onRing(step, 0.52F, 0.1F); };
    const auto crown = [&onRing](float step) { return onRing(step, 0.3F, 0.36F); };

    auto mesh = std::make_shared<Mesh>();
    std::vector<Vec3> table;
    for (int side = 0; side < SIDES; ++side) {
        const auto i = static_cast<float>(side);
        // Wraps round, so the last side closes on exactly the points that the first began with.
        const auto next = static_cast<float>((side + 1) % SIDES);
        table.push_back(crown(i + 0.5F));
        mesh->addFace(std::array{girdle(i), girdle(next), crown(i + 0.5F)}, Color::hex(0x6FEAFF));
        // The crown is turned half a step from the girdle, so this triangle fills the gap between
        // two upright ones. For side 7 it joins girdle 0 to crown 0.5 and crown 7.5.
        mesh->addFace(std::array{girdle(next), crown(next + 0.5F), crown(i + 0.5F)}, Color::hex(0xCFFAFF));
        mesh->addFace(std::array{girdle(next), girdle(i), TIP}, Color::hex(side % 2 == 0 ? 0x43E2FD : 0x1FA2F5));
    }
    mesh->addFace(table, Color::hex(0xE6FDFF));
    return mesh;
}

MeshRef star() {
    constexpr int CORNERS = 10;
    constexpr Vec3 FRONT{0, 0, -0.2F};
    const auto corner = [](int i) {
        // Even corners are the five points and odd ones the notches. Corner 10 wraps to corner 0.
        return Vec3(around(static_cast<float>(i % CORNERS), CORNERS) * (i % 2 == 0 ? 0.56F : 0.27F), 0);
    };
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < CORNERS; ++i) {
        const Color gold = Color::hex(i % 2 == 0 ? 0xFFB41F : 0xFFDE55);
        mesh->addFace(std::array{corner(i), corner(i + 1), FRONT}, gold);
        mesh->addFace(std::array{corner(i + 1), corner(i), -FRONT}, gold);
    }
    return mesh;
}

}  // namespace vrillo::ItemMeshes
