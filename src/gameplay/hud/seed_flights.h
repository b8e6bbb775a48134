#pragma once

#include <functional>

#include "engine/base/random.h"
#include "engine/scene/scenes.h"

namespace vrillo {

class Image;

/// The seeds that fly from the ball to the part of the HUD that has gained something. They are its object's children.
class SeedFlights : public Component {
public:
    /// Each carries an `Image`; the progress seed also has a trail.
    Template progressSeedPrefab;
    Template starSeedPrefab;
    Template diamondSeedPrefab;
    /// Where seeds start, in canvas units from the screen's centre.
    Vec3 origin{0};
    /// Of the progress and score seeds.
    Color seedColor = WHITE;

    void flyToProgress(Object knob, Action onArrival);
    void flyToScore(Object score);
    /// Two diamonds then go on from the star to the counter.
    void flyToStar(Object star, Object diamondIcon, Action onArrival);
    void flyToDiamonds(Object diamondIcon);
    /// Flies a seed that is never seen, so that the first real one finds everything loaded.
    void warmUp();
    void clear() { object()->destroyChildren(); }

private:
    Handle<Image> makeSeed(const Template& prefab, float scale);
    Handle<Image> makeSpark();
    float flightSeconds();
    Tween fly(Object seed, Object target, float scale, float duration);
    void shrinkAway(Object seed);
    /// The two diamonds leave the star after `delay`.
    void payOut(Object star, Object diamondIcon, float delay);

    RandomStream random_ = Random::newStream();
};

}  // namespace vrillo
