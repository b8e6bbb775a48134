/*
 * Writes the balance, less what is held back, into a counter. The user is read afresh at each
 * update.
 */
#include "core/ui/widgets/diamond_ui_director.h"

#include "core/profile/user.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace vrillo {

void DiamondUIDirector::updateAllObjects() {
    for (const auto& counter : findComponents<DiamondUIDirector>()) counter->updateUI();
}

void DiamondUIDirector::updateUI() const {
    const auto text = object()->getInChildren<Text>();
    if (!text) return;
    text->setText(std::to_string(User::main().diamonds() - heldBack));
    const auto row = object()->getInParents<HorizontalLayout>();
    // A new number may be wider or narrower, so the row around it is arranged again.
    updateLayout(row ? *row->object() : *object());
}

}  // namespace vrillo
