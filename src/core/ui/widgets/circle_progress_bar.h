#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace vrillo {

class Graphic;
class Text;

/// One segment of a `CircleProgressBar`.
class ProgressBarPiece : public Component {
public:
    Handle<Graphic> barActive;
    Handle<Graphic> barInActive;

    void setActiveState(bool isActive) const;
};

/// A ring of segments, clockwise from the top, that shows a whole number.
class CircleProgressBar : public Component {
public:
    /// The radius for which the segment's template is drawn.
    static constexpr float defaultRadius = 196;

    Handle<Text> progressLabel;
    int numberBar = 10;
    /// Carries a `ProgressBarPiece` on its root.
    Template barPrefab;
    Object groupProgressBar;
    float radius = 0;
    std::vector<Object> listProgressBar;

    void onStart() override;
    void setProgress(int level) const;
};

}  // namespace vrillo
