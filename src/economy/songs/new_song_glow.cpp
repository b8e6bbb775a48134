/*
 * Keeps a thin stream of fading sparkles crossing the object. One endless routine starts a few
 * seeds per round, and each seed then runs on its own until it destroys itself.
 */
#include "economy/songs/new_song_glow.h"

#include "core/ui/animations/motions.h"
#include "core/ui/kit/style.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace vrillo {
namespace {

constexpr int SEEDS_PER_BURST = 3;
constexpr float BURST_SECONDS = 2;
constexpr float FADE_SECONDS = 2;

}  // namespace

void NewSongGlow::buildSeed(Object seed) {
    seed->setSize(Vec2(44));
    seed->add<Image>("icons/sparkle", Palette::PINK.withAlpha(0.5F));
    seed->add<AutoRotate>();
}

Routine NewSongGlow::showNewSongEffect() {
    for (;;) {
        for (int i = 0; i < SEEDS_PER_BURST; ++i) startRoutine(createSeed());
        co_await seconds(BURST_SECONDS);
    }
}

Routine NewSongGlow::createSeed() {
    RandomStream random = Random::newStream();
    // Spreads the three seeds over the two seconds of their round, so they don't appear in a
    // clump.
    co_await seconds(random.range(0.0F, BURST_SECONDS));
    const Object seed = Resources::instantiate(SEED_RESOURCE, object());
    const Vec2 area = object()->size();
    seed->setLocalScale(random.range(0.6F, 1.0F));
    seed->setLocalEuler({0, 0, random.range(-180.0F, 180.0F)});
    seed->get<AutoRotate>()->rotateVector = {0, 0, random.range(-40.0F, 40.0F)};
    seed->setAnchoredPosition({-area.x / 2, random.range(-0.45F, 0.45F) * area.y});
    const float duration = random.range(8.0F, 14.0F);
    // The move is relative to the left edge, so a seed ends between 0.4 and 0.55 widths right of
    // the centre.
    tween().moveX(seed, random.range(0.9F, 1.05F) * area.x, duration).relative();
    // For a duration of 10 the fade runs from 7.9 to 9.9, so the seed is destroyed just before its
    // move would end.
    tween().fade(seed->get<Image>(), 0, FADE_SECONDS).delay(duration - FADE_SECONDS - 0.1F).onComplete([seed] {
        seed->destroy();
    });
}

}  // namespace vrillo
