/*
 * Fills a message box and reports its outcome to a `DialogListener`. Each show call stores the
 * listener and passes its texts to `fill`, which picks the body and the button group, labels and
 * connects the buttons, and then sizes the panel. A pressed button starts the closing and runs its
 * own action at once. `removeSelf` comes at the end of the animation, whichever way the box was
 * closed, and reports the dismissal.
 */
#include "core/dialogs/dialog_sample_script.h"

#include <algorithm>
#include <array>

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

void DialogSampleScript::showDialogConfirm(const std::string& title, const std::string& body, const std::string& text,
                                           Listener listener) {
    listener_ = std::move(listener);
    fill(title, body, group1Button, {text});
}

void DialogSampleScript::showDialog2Buttons(const std::string& title, const std::string& body, const std::string& text1,
                                            const std::string& text2, Listener listener) {
    listener_ = std::move(listener);
    fill(title, body, group2Buttons, {text1, text2});
}

void DialogSampleScript::showDialog3Buttons(const std::string& title, const std::string& body, const std::string& text1,
                                            const std::string& text2, const std::string& text3, Listener listener) {
    listener_ = std::move(listener);
    fill(title, body, group3Buttons, {text1, text2, text3});
}

void DialogSampleScript::fill(const std::string& title, const std::string& body, Object buttons,
                              const std::vector<std::string>& labels) {
    // The stacked group has a body text of its own. The block around the other body is switched
    // off, so one of the two shows.
    const bool stacked = buttons == group3Buttons;
    bodyText_ = stacked ? dialogBody3Buttons : dialogBody;
    (stacked ? dialogBody : dialogBody3Buttons)->object()->parent()->setActive(false);
    dialogTitle->setText(title);
    bodyText_->setText(body);
    fillButtons(buttons, labels);
    // A single row is covered by `BUTTON_ROOM` and adds nothing; stacked buttons add the height of
    // their group.
    updateDialogHeight(stacked ? buttons->height() : 0);
}

void DialogSampleScript::fillButtons(Object shown, const std::vector<std::string>& labels) {
    for (const Object group : {group1Button, group2Buttons, group3Buttons}) group->setActive(group == shown);
    for (int i = 0; i < shown->childCount(); ++i) {
        // The child's position ties it to its label and its action. A group with more children
        // than labels makes `at` throw.
        shown->child(i)->getInChildren<Text>()->setText(labels.at(i));
        shown->child(i)->get<Button>()->onClick.connect(this, [this, i] { press(i); });
    }
}

void DialogSampleScript::updateDialogHeight(float extra) {
    // The body's height is read just below, so its layout must first take in the new text.
    rebuildLayout(bodyText_->object());
    const float needed =
        dialogTitle->object()->parent()->height() + bodyText_->object()->height() + BUTTON_ROOM + extra;
    // With a title block of 250 and no extra, a body of 400 gives 250 + 400 + 150 = 800, while a
    // body of 100 gives 500 and is raised to the minimum of 600.
    panel()->setHeight(std::max(needed, minDialogHeight));
    if (bodyText_->text().empty()) {
        // A question on its own stands in the middle of the room above the buttons.
        const Object title = dialogTitle->object();
        const float freeRoom = panel()->height() - title->parent()->height() - BUTTON_ROOM - extra;
        // In a panel of 600 with a title block of 250 and no extra, 200 is free and the title's y
        // drops by 100. The shift starts from the present position, so it suits one run per box.
        title->setLocalY(title->localPosition().y - freeRoom / 2);
    }
    UppercaseHelper::updateAllObjects();
}

void DialogSampleScript::press(int button) {
    // The first press starts the closing, so a second tap during the animation runs no action.
    if (isClosing()) return;
    SoundManager::playSoundOnClick();
    closeDialog();
    // Button 0 takes `button1Action`. The array holds copies, so the chosen action stays alive
    // throughout its own call.
    callIfSet(std::array{listener_->button1Action, listener_->button2Action, listener_->button3Action}.at(button));
}

void DialogSampleScript::removeSelf() {
    // The box is hidden before `onDismissed` runs, and a failure in that action must not keep the
    // scene from being unloaded.
    object()->setActive(false);
    runContained([this] { callIfSet(listener_->onDismissed); });
    Dialog::removeSelf();
}

}  // namespace vrillo
