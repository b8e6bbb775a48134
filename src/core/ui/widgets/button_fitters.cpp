/*
 * Sizes a button by its content in two stages: a routine rebuilds the layout and waits a frame,
 * then reads the measured width, bounds it and applies it.
 */
#include "core/ui/widgets/button_fitters.h"

#include <algorithm>

#include "core/ui/widgets/running_text.h"
#include "engine/base/log.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace vrillo {
namespace {

// The upper bound is applied last, so it wins when the two cross: a width of 50 between 300 and
// 200 gives 200.
float bounded(float width, float least, float most) {
    return std::min(std::max(width, least), most);
}

}  // namespace

Routine ButtonFitter::fit() {
    if (!contentSizeFitter) contentSizeFitter = object()->getInChildren<SizeFitter>();
    const Object label = contentSizeFitter->object();
    contentSizeFitter->setEnabled(true);
    rebuildLayout(label);
    co_await nextFrame();

    const float width = bounded(label->width(), minWidth, maxWidth);
    // The fitter has done its measuring, and is switched off so that it does not put the natural
    // width back. By default a label of 200 becomes 240, and its parent 360.
    contentSizeFitter->setEnabled(false);
    label->setWidth(width);
    label->parent()->setWidth(width + 2 * padding);
}

void ExpandableButton::onStart() {
    startRoutine(checkExpanding("ExpandableButton"));
    if (const auto runningText = sibling<RunningText>()) runningText->checkOverlap();
}

Routine ExpandableButton::checkExpanding(std::string message) {
    rebuildLayout(object());
    co_await nextFrame();

    const float width = bounded(variationObject->width() + gap, minWidth, maxWidth);
    if (debug) {
        const auto text = variationObject->getInChildren<Text>();
        logError("{}:checkExpanding: set witdh={} text={} varWidth={}", message, width, text ? text->text() : "",
                 variationObject->width());
    }
    object()->setWidth(width);
}

}  // namespace vrillo
