#pragma once

#include <string>

#include "engine/scene/component.h"

// Widths for buttons whose labels vary with the language.

namespace vrillo {

class SizeFitter;

/// Once, at its start: gives the label its natural width within the bounds, and the label's parent that plus padding.
class ButtonFitter : public Component {
public:
    float maxWidth = 350;
    float minWidth = 240;
    float padding = 60;
    /// The label's; when not set, the first on or below its object.
    Handle<SizeFitter> contentSizeFitter;

    void onStart() override { startRoutine(fit()); }

private:
    Routine fit();
};

/// Makes its object as wide as a child that sizes itself, plus a gap, within the bounds.
class ExpandableButton : public Component {
public:
    float minWidth = 0;
    /// It wins when the bounds cross.
    float maxWidth = 999;
    float gap = 0;
    bool debug = false;
    Object variationObject;

    void onStart() override;
    Routine checkExpanding(std::string message);
};

}  // namespace vrillo
