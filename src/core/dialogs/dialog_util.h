#pragma once

#include <string>

#include "engine/base/callback.h"

namespace vrillo {

/// The actions of a message box. A button's action runs when it is pressed, `onDismissed` when the box has closed, by a
/// button or by the back key. The box may outlive its caller: wrap an action that captures `this` in `guarded`.
class DialogListener {
public:
    DialogListener& setOnButton1Click(Action action) { return set(button1Action, std::move(action)); }
    DialogListener& setOnButton2Click(Action action) { return set(button2Action, std::move(action)); }
    DialogListener& setOnButton3Click(Action action) { return set(button3Action, std::move(action)); }
    DialogListener& setOnDismissed(Action action) { return set(onDismissed, std::move(action)); }

    Action button1Action;
    Action button2Action;
    Action button3Action;
    Action onDismissed;

private:
    DialogListener& set(Action& slot, Action action) {
        slot = std::move(action);
        return *this;
    }
};

/// Message boxes on top of the screen. Set the actions on the listener straight away: the reference is good only until
/// the box has loaded.
namespace DialogUtil {

DialogListener& showDialogConfirm(std::string title, std::string description, std::string confirmButtonText);
/// The left button is the first.
DialogListener& showDialog2Buttons(std::string title, std::string description, std::string leftButtonText,
                                   std::string rightButtonText);
/// The top button is the first.
DialogListener& showDialog3Buttons(std::string title, std::string description, std::string topButtonLabel,
                                   std::string midButtonLabel, std::string bottomButtonLabel);
void showDialogUnknownError();

}  // namespace DialogUtil

}  // namespace vrillo
