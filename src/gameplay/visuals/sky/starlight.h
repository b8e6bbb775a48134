#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"

namespace vrillo {

/// A star that slowly grows and shrinks.
class StarBlinker : public Component {
public:
    void onStart() override;

private:
    void blink(bool grows);

    RandomStream random_ = Random::newStream();
    float maxScale_ = 1;
    float minScale_ = 1;
    float duration_ = 1;
};

/// A stream of sparks that drift away from its object.
class StarlightEmitter : public Component {
public:
    /// Holds an `Image` in itself or in a child.
    Template spark;
    Color color1;
    Color color2;
    /// Sparks a second.
    int rateOverTime = 10;

    void onEnable() override { startRoutine(emit()); }
    void onDisable() override;

private:
    void makeSpares();
    Routine emit();
    void sendSpark();
    Object takeSpark();
    void retire(Object copy);

    /// Sparks that have gone out, for use again.
    std::vector<Object> spent_;
    int made_ = 0;
    float startX_ = 0;
    RandomStream random_ = Random::newStream();
};

}  // namespace vrillo
