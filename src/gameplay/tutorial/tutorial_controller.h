#pragma once

#include "engine/scene/component.h"

namespace vrillo {

class Text;

/// One overlay of the tutorial. It counts down to a tap and then removes itself; its object has a `CanvasGroup`.
class TutorialController : public Component {
public:
    /// The tutorial has been played to its end.
    static bool launchedTutorial();
    static void setLaunchedTutorial(bool launched);

    Handle<Text> number;
    Object coundDownGroup;
    Object textNow;
    Handle<Text> title;
    Handle<Text> textIn;
    Handle<Text> textSecond;
    /// The separator, and with it the hint about the controls.
    Object line;
    int remainingSeconds = 3;

    /// Starts the countdown, still invisible.
    void initialize();
    void fadeIn();
    /// Makes this an overlay that praises the player instead of counting.
    void showCheeringText();

private:
    Routine countDown();
    void fadeOutNDestroy();

    bool showCheering_ = false;
};

/// The resource "Tutorial".
void buildTutorial(Object root);

}  // namespace vrillo
