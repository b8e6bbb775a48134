#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace vrillo {

class CanvasGroup;
class Text;

/// What both faces of the summary share: the counters, the two lines of text, and the ground under the buttons.
class SummaryFrame : public Component {
public:
    Handle<Text> songTitle;
    Handle<Text> encourageText;
    /// Marks where the encouragement rests beside the results.
    Object encourageTextRef;
    /// The counters, each with a child "Icon".
    Object transformTotalStars;
    Object transformTotalDiamonds;
    Handle<CanvasGroup> bottomBackgrounds;
    Object btnBg;
    Object bottomLine;

    void expandBottomBackgrounds(Action onComplete);
    void collapseBottomBackgrounds(Action onComplete);
    void moveInCounters();
    /// The counters show the balance and the star total as they were before the run's results, which count them up.
    void holdBack(int diamonds, int stars);
    void showTitle();
    /// Takes the place of the line that is there.
    void encourage(const std::string& text);
    void moveEncouragementToRest(float seconds);
    void moveOutTextsAndCounters();

private:
    /// Off the screen's edge, and back.
    void slideCounters(bool in);
};

}  // namespace vrillo
