/*
 * Writes the star total, less what is held back, into a counter's text. A counter without a text
 * is passed over.
 */
#include "core/ui/widgets/star_ui_director.h"

#include <string>

#include "core/profile/user.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"

namespace vrillo {

void StarUIDirector::updateAllObjects() {
    for (const auto& counter : findComponents<StarUIDirector>()) counter->updateUI();
}

void StarUIDirector::updateUI() const {
    if (const auto text = object()->getInChildren<Text>()) {
        text->setText(std::to_string(User::main().stars() - heldBack));
    }
}

}  // namespace vrillo
