/*
 * Measures each label with its fitter switched on, then applies one common width to the labels and
 * their buttons.
 */
#include "core/dialogs/dialog_button_group.h"

#include <algorithm>

namespace vrillo {

void DialogButtonGroup::onStart() {
    float widest = 0;
    for (const auto& fitter : fitters) {
        fitter->setEnabled(true);
        rebuildLayout(fitter->object());
        widest = std::max(widest, fitter->object()->width());
        // Off again, so that the fitter does not undo the common width set below.
        fitter->setEnabled(false);
    }
    // With the default limits, labels of 180 and 300 both become 300 and their buttons 300 + 2 *
    // 60 = 420.
    const float width = std::clamp(widest, minWidth, maxWidth);
    for (const auto& fitter : fitters) {
        fitter->object()->parent()->setWidth(width + 2 * padding);
        fitter->object()->setWidth(width);
    }
    rebuildLayout(object());
}

}  // namespace vrillo
