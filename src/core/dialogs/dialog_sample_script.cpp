#include "core/dialogs/dialog_sample_script.h"

#include <algorithm>

#include "core/localisation/uppercase_helper.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace vrillo {
namespace {

/// The panel's height beyond its title block and its body.
constexpr float BUTTON_ROOM = 150;

}  // namespace

void DialogSampleScript::fill(const DialogMessage& message, std::shared_ptr<DialogListener> listener) {
    listener_ = std::move(listener);
    const bool stacked = message.buttons.size() == buttonGroups.size();
    bodyText_ = stacked ? dialogBody3Buttons : dialogBody;
    (stacked ? dialogBody : dialogBody3Buttons)->object()->parent()->setActive(false);
    dialogTitle->setText(message.title);
    bodyText_->setText(message.body);
    fillButtons(message.buttons);
    updateDialogHeight(stacked ? buttonGroups.back()->height() : 0);
}

void DialogSampleScript::fillButtons(const std::vector<std::string>& labels) {
    const Object shown = buttonGroups.at(labels.size() - 1);
    for (const Object group : buttonGroups) group->setActive(group == shown);
    for (int i = 0; i < shown->childCount(); ++i) {
        shown->child(i)->getInChildren<Text>()->setText(labels.at(i));
        shown->child(i)->get<Button>()->onClick.connect(this, [this, i] { press(i); });
    }
}

void DialogSampleScript::updateDialogHeight(float extra) {
    rebuildLayout(bodyText_->object());
    const float needed =
        dialogTitle->object()->parent()->height() + bodyText_->object()->height() + BUTTON_ROOM + extra;
    panel()->setHeight(std::max(needed, minDialogHeight));
    if (bodyText_->text().empty()) {
        // A question on its own stands in the middle of the room above the buttons.
        const Object title = dialogTitle->object();
        const float freeRoom = panel()->height() - title->parent()->height() - BUTTON_ROOM - extra;
        title->setLocalY(title->localPosition().y - freeRoom / 2);
    }
    UppercaseHelper::updateAllObjects();
}

void DialogSampleScript::press(int button) {
    if (isClosing()) return;
    SoundManager::playSoundOnClick();
    closeDialog();
    callIfSet(std::array{listener_->button1Action, listener_->button2Action, listener_->button3Action}.at(button));
}

void DialogSampleScript::removeSelf() {
    object()->setActive(false);
    runContained([this] { callIfSet(listener_->onDismissed); });
    Dialog::removeSelf();
}

}  // namespace vrillo
