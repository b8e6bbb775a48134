#pragma once

#include <array>

#include "engine/scene/component.h"

namespace vrillo {

class GameManager;
class TutorialController;

/// Shows a new player three overlays, each ahead of one of the first song's first three jumps.
class TutorialSchedule : public Component {
public:
    explicit TutorialSchedule(GameManager& run) : run_(run) {}

    /// Call when the first note's mark has been laid. Does nothing unless the tutorial is due.
    void begin();
    void onLanding(int platformNumber);

    void onCreate() override;

private:
    /// How far the ball has to come for an overlay to be made. Infinite until that note's mark has been laid.
    float showingPoint(int note) const;
    Routine showOverlays();
    void abandon();

    GameManager& run_;
    std::array<Handle<TutorialController>, 3> tutorialObjects_;
    bool teaching_ = false;
};

}  // namespace vrillo
