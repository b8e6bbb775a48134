#pragma once

#include <array>
#include <string_view>

#include "engine/scene/scenes.h"

namespace vrillo {

class Shape;
class Text;

/// The combo meter, the popups of perfect jumps and the greeting of a new combo level.
class ComboDirector : public Component {
public:
    /// Both carry a `Text` and a `CanvasGroup`.
    Template comboGainPrefab;
    Handle<Text> comboGreeting;
    Handle<Shape> comboProgress;
    /// "x2", "x3" and "x4", one for each third of the meter.
    std::array<Handle<Text>, 3> labels;

    void fadeInComboGain(int score);
    void fillProgress(int numberCombo);
    void fadeInComboGreeting(std::string_view message);

private:
    void enlarge(Handle<Text> label);

    Handle<Text> lastLabel_;
    Color restingLabelColor_;
};

}  // namespace vrillo
