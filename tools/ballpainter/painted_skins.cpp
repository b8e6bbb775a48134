/*
 * Paints the skins that look drawn by hand or printed, from stripes and dots to mazes. Makers take
 * colours or counts and capture any point sets they compute, so that work is done once and not for
 * each pixel. The returned pattern then turns distances to those points or lines into colour, and
 * in some cases into relief and glow.
 */
#include <algorithm>
#include <cmath>

#include "patterns.h"
#include "skins.h"

namespace vrillo {
namespace {

using namespace Patterns;

constexpr Vec3 PAPER = rgb(0xF6F7FC);

Pattern stripes(Vec3 paint) {
    // Stripes repeat every 30 degrees of latitude and reach about 8 degrees to both sides of their
    // middle.
    return [paint](Vec3 p) { return Surface{over(PAPER, paint, std::abs(repeat(latitude(p), PI / 6)) - PI / 22)}; };
}

Pattern blurredDots() {
    return [dots = scatter(34)](Vec3 p) {
        const float distance = cellOf(p, dots).distance;
        const Vec3 halo = glm::mix(rgb(0xFF6A70), PAPER, glm::smoothstep(0.12F, 0.29F, distance));
        return Surface{glm::mix(rgb(0xE8142F), halo, glm::smoothstep(0.07F, 0.19F, distance))};
    };
}

Surface dryBrush(Vec3 p) {
    p = glm::angleAxis(0.6F, Vec3(0, 0, 1)) * p;
    // The scale is high along y and low across it, which stretches the noise into long thin
    // streaks around the ball.
    const float bristles = noise(p * Vec3(1.6F, 34, 1.6F), 2);
    const float load = std::cos(p.y * 8.5F) * 0.55F + noise(p * Vec3(1.5F, 4, 1.5F)) * 0.6F + 0.3F;
    const Vec3 paint = glm::mix(rgb(0x9BE81C), rgb(0x3FAE12), clamp01(load * 0.6F + bristles * 0.3F));
    // Bristles count only about half, so they break up the paint where the load is near 0 and
    // hardly show where it is high.
    return {glm::mix(PAPER, paint, glm::smoothstep(-0.08F, 0.12F, load + bristles * 0.55F))};
}

Pattern inkSplatter(Vec3 ground, Vec3 ink, int blotCount) {
    return [=, blots = scatter(blotCount, 0.15F), drops = scatter(110, 0.14F)](Vec3 p) {
        const Cell blot = cellOf(p, blots);
        // The lower bound avoids a division by zero at the blot's very centre.
        const Vec2 ray = blot.offset / std::max(glm::length(blot.offset), 1e-4F);
        // The noise depends on the direction alone, so the blot's reach varies from 0.22 to 0.52
        // around it. The index picks another slice of noise for each blot.
        const float arms = clamp01(noise(Vec3(ray * 3.4F, blot.index * 7)) * 0.6F + 0.5F);
        const Cell drop = cellOf(p, drops);
        // The hash sets the size of a drop: near 1 its radius is almost 0.07, and near 0 it is
        // negative, so no drop appears.
        const float distance = std::min((blot.distance - 0.22F - 0.3F * arms * arms) * 0.6F,
                                        drop.distance - (hash(drop.index) * 0.085F - 0.015F));
        return Surface{over(ground, ink, distance), 0.006F * (1 - glm::smoothstep(-0.03F, 0.0F, distance))};
    };
}

Surface candy(Vec3 p) {
    p = glm::angleAxis(1.05F, Vec3(1, 0, 0)) * p;
    // Adding latitude to the longitude slants the stripes.
    const float turn = longitude(p) + latitude(p) * 1.5F;
    const float girth = std::cos(latitude(p)) * 0.7F;
    const Vec3 pink = over(PAPER, rgb(0xFF3D8E), (std::abs(repeat(turn, PI / 3)) - 0.25F) * girth);
    // Shifting by half a period puts the thin stripes midway between the pink ones.
    return {over(pink, rgb(0x35D6C4), (std::abs(repeat(turn + PI / 6, PI / 3)) - 0.08F) * girth)};
}

Surface spiral(Vec3 p) {
    // One turn around the front lowers the second term by 2 * PI / 14, exactly one period, so the
    // arm winds on without a seam. The clamp keeps rounding from taking acos out of its domain.
    const float distance =
        std::abs(repeat(std::acos(std::clamp(-p.z, -1.0F, 1.0F)) - std::atan2(p.y, p.x) / 14, PI / 7));
    const Vec3 red = glm::mix(rgb(0xA3082A), rgb(0xFF2B3D), glm::smoothstep(0.05F, 0.2F, distance));
    return {over(red, rgb(0xFFE9D6), distance - 0.055F)};
}

Pattern maze(Vec3 floor, Vec3 wall, int seed) {
    return [=, corridors = mazeCorridors(6, seed)](Vec3 p) {
        // The colour `wall` and the relief follow the lines of the corridors; the rest stays
        // `floor`.
        const float distance = nearest(p, corridors).distance;
        return Surface{over(floor, wall, distance - 0.068F), 0.014F * (1 - glm::smoothstep(0.04F, 0.085F, distance))};
    };
}

Pattern stars() {
    return [corners = twelveCorners()](Vec3 p) {
        const float distance = star(cellOf(p, corners).offset / 0.42F) * 0.42F;
        const Vec3 rimmed = over(rgb(0x12B85C), rgb(0x067A3E), distance - 0.05F);
        // The relief climbs inwards from the star's edge and levels off at 0.04.
        return Surface{over(rimmed, rgb(0xFFF6B8), distance - 0.012F), 0.2F * std::clamp(-distance, 0.0F, 0.2F)};
    };
}

Pattern circuit() {
    return [cells = scatter(46)](Vec3 p) {
        const Cell cell = cellOf(p, cells);
        const float light = std::exp(-cell.border * 32);
        const Vec3 plate = glm::mix(rgb(0x10249A), rgb(0x2458F0), hash(cell.index));
        return Surface{over(glm::mix(plate, rgb(0x1FC8FF), light), rgb(0xC8FAFF), cell.border - 0.011F),
                       0.2F * std::min(cell.border, 0.06F), light};
    };
}

Surface redLine(Vec3 p) {
    const float away = std::abs(latitude(p));
    // Using the distance from the equator draws the thin line at 0.27 on both halves.
    return {over(over(PAPER, rgb(0xF0243A), away - 0.17F), rgb(0xF0243A), std::abs(away - 0.27F) - 0.022F)};
}

}  // namespace

std::vector<Skin> paintedSkins() {
    return {{"graystripes-orange", stripes(rgb(0xFF821F))},
            {"graystripes-lightpurple", stripes(rgb(0xA468FF))},
            {"blurdot_red", blurredDots()},
            {"drybrush-limegreen", dryBrush, 0.5F},
            {"inksplatter-orange", inkSplatter(PAPER, rgb(0xFF7314), 11)},
            {"inksplatter-yellow", inkSplatter(rgb(0x363A58), rgb(0xFFDB1F), 13)},
            {"candy", candy},
            {"vrillo_red", spiral},
            {"maze_green", maze(rgb(0x07492F), rgb(0x4BEA86), 1), 0.7F},
            {"maze_yellow", maze(rgb(0x6B3608), rgb(0xFFD230), 2), 0.7F},
            {"green_star", stars()},
            {"blue_ball_2", circuit()},
            {"default", redLine}};
}

}  // namespace vrillo
