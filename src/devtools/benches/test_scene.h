#pragma once

#include <array>

#include "engine/scene/scenes.h"

namespace vrillo {

/// A bench for platforms: their layout, their fly-in with the perfect mark, and the finish banner.
class testScene : public Component {
public:
    Template platformPrefab;
    /// The lane steps and the lengths of the platforms that `test` lays out.
    std::array<int, 9> rotation{0, 1, -1, 1, 1, 1, 1, 1, 1};
    std::array<int, 9> size{3, 4, 4, 5, 6, 7, 8, 9, 10};
    Object platform;
    Template comboHolderPrefab;
    Object perfectPoint;
    Object checkPoint;

    void test();
    void testPerfectPoint();
    void testParticle() const {}

    void onStart() override;
};

void buildPlatformTestScene(Object root);

}  // namespace vrillo
