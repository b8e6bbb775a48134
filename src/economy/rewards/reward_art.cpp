/*
 * Draws the pictures around a reward: piles of diamonds, turning light, confetti, gift boxes and a
 * floating movement. Positions and sizes in a pile, and the twinkles of a light, derive from the
 * side of the place given, so the same drawing serves a small well and a large dialog. The objects
 * returned are ordinary children of the parent, which callers may move, hide or take apart.
 */
#include "economy/rewards/reward_art.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/ui/animations/motions.h"
#include "core/ui/kit/kit.h"
#include "engine/ui/ui_particles.h"

namespace vrillo {
namespace {

/// Lengths are fractions of the pile's side.
struct Gem {
    // From the pile's middle, with y upwards.
    Vec2 position;
    float size;
    float tilt;
};

/// From the back to the front.
std::vector<Gem> gemsOf(int count) {
    // A count outside 1 to 6 is drawn as the nearest pile, so 0 still gives one diamond and the
    // default case is the pile of six.
    switch (std::clamp(count, 1, RewardArt::LARGEST_PILE)) {
        case 1: return {{{0, 0}, 0.56F, 0}};
        case 2: return {{{-0.16F, 0.03F}, 0.48F, 12}, {{0.13F, -0.02F}, 0.56F, -6}};
        case 3: return {{{-0.27F, 0.02F}, 0.42F, 18}, {{0.27F, 0.02F}, 0.42F, -18}, {{0, -0.02F}, 0.58F, 0}};
        case 4:
            return {{{0, 0.17F}, 0.38F, 0},
                    {{-0.29F, -0.02F}, 0.42F, 20},
                    {{0.29F, -0.02F}, 0.42F, -20},
                    {{0, -0.1F}, 0.54F, 0}};
        case 5:
            return {{{-0.16F, 0.17F}, 0.36F, 12},
                    {{0.16F, 0.17F}, 0.36F, -12},
                    {{-0.31F, -0.06F}, 0.4F, 24},
                    {{0.31F, -0.06F}, 0.4F, -24},
                    {{0, -0.08F}, 0.56F, 0}};
        default:
            return {{{-0.26F, 0.14F}, 0.34F, 20}, {{0.26F, 0.14F}, 0.34F, -20}, {{0, 0.19F}, 0.4F, 0},
                    {{-0.34F, -0.1F}, 0.42F, 26}, {{0.34F, -0.1F}, 0.42F, -26}, {{0, -0.09F}, 0.6F, 0}};
    }
}

// The scale applies to the light's size, so that several layers of rays can share one centre.
void addRays(Object light, Color color, float degreesPerSecond, float scale) {
    const Object rays = light->addChild("Rays", Place::centre(light->size() * scale));
    rays->add<Image>("rewards/rays", color);
    rays->add<AutoRotate>(Vec3(0, 0, degreesPerSecond));
}

}  // namespace

Object RewardArt::diamondPile(Object parent, int count, const Placement& place) {
    const Object pile = parent->addChild("DiamondGroup", place);
    // Only the height is read, which is why the place has to be square. With a side of 440, a gem
    // of 0.56 is 246.4 wide, and a position of -0.08 lies 35.2 below the middle.
    const float side = pile->height();
    // The order of the children matters twice: later ones lie in front, and collectDiamonds
    // launches from the last, so the front gem leaves first.
    for (const Gem& gem : gemsOf(count)) {
        const Object icon = pile->addChild("Diamond", Place::centre(Vec2(gem.size * side), gem.position * side));
        icon->add<Image>("rewards/gem");
        icon->setLocalEuler({0, 0, gem.tilt});
    }
    return pile;
}

Object RewardArt::lightRays(Object parent, Color color, const Placement& place) {
    const Object light = Kit::glow(parent, "Light", color.withAlpha(0.5F), place)->object();
    // The two layers turn against each other at different speeds, about 26 and 40 seconds a turn,
    // so their pattern keeps shifting.
    addRays(light, color.withAlpha(0.6F), -14, 1);
    addRays(light, WHITE.withAlpha(0.2F), 9, 0.8F);
    // Ties the twinkles to the light's height: a side of 700 gives a rate of 10 and sizes from
    // 24.5 to 56.
    const float side = light->height();
    light->addChild("Twinkles", Place::centre(light->size() * 0.66F))
        ->add<UiParticles>(SparkleStyle{.sprite = Sprites::get("icons/sparkle"),
                                        .otherColor = color,
                                        .rate = side / 70,
                                        .lifetime = {0.7F, 1.3F},
                                        .size = Vec2(0.035F, 0.08F) * side,
                                        .speed = {10, 50}});
    return light;
}

Object RewardArt::confetti(Object parent, const Placement& place) {
    const Object shower = parent->addChild("Confetti", place);
    // One emitter for each colour, with a burst of 14, makes 42 flakes in all.
    for (const Color color : {Palette::PINK, Palette::GOLD, Palette::CYAN}) {
        shower->addChild("Flakes", Place::fill())
            ->add<UiParticles>(SparkleStyle{.sprite = Sprites::get("icons/star"),
                                            .color = color,
                                            .burst = 14,
                                            .lifetime = {0.9F, 1.6F},
                                            .size = {22, 46},
                                            .speed = {500, 1200},
                                            .spin = {-300, 300},
                                            .gravity = {0, -700},
                                            .additive = false});
    }
    return shower;
}

Sprite RewardArt::giftBox(int boxClass) {
    constexpr std::array DRAWINGS{"rewards/box_platinum", "rewards/box_golden", "rewards/box_silver"};
    // A class outside 0 to 2 makes at() throw std::out_of_range, so check an uncertain one with
    // isBoxClass first.
    return Sprites::get(DRAWINGS.at(boxClass));
}

void RewardArt::hover(Object object) {
    // Relative to where the object stands at the start, so place it before calling this. It rises
    // by 18 and returns in 2.4 seconds, without end.
    Tweener(object).moveY(object, 18, 1.2F).relative().ease(Ease::InOutSine).loops(Tween::FOREVER, Loop::Yoyo);
}

}  // namespace vrillo
