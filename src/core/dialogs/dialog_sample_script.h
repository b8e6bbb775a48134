/*
 * Declares a dialog that holds three groups of buttons and two body texts, of which a show call
 * picks one each. `buildMessageDialogScene` sets the public handles, and `DialogUtil` makes the
 * show call once the scene is loaded, before `onStart`.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/dialogs/dialog.h"
#include "core/dialogs/dialog_util.h"

namespace vrillo {

class Text;

/// The message box of "Scene/Dialog".
class DialogSampleScript : public Dialog {
public:
    float minDialogHeight = 600;
    /// Its parent is the title block.
    Handle<Text> dialogTitle;
    // Used with one or two buttons.
    Handle<Text> dialogBody;
    // Used with three stacked buttons, which leave the body less room.
    Handle<Text> dialogBody3Buttons;
    /// Their children are the buttons.
    Object group1Button;
    Object group2Buttons;
    Object group3Buttons;

    using Listener = std::shared_ptr<DialogListener>;
    void showDialogConfirm(const std::string& title, const std::string& body, const std::string& text,
                           Listener listener);
    void showDialog2Buttons(const std::string& title, const std::string& body, const std::string& text1,
                            const std::string& text2, Listener listener);
    void showDialog3Buttons(const std::string& title, const std::string& body, const std::string& text1,
                            const std::string& text2, const std::string& text3, Listener listener);

protected:
    void removeSelf() override;

private:
    void fill(const std::string& title, const std::string& body, Object buttons,
              const std::vector<std::string>& labels);
    void fillButtons(Object shown, const std::vector<std::string>& labels);
    void updateDialogHeight(float extra);
    // Counts from 0, in the order of the group's children.
    void press(int button);

    // The body that `fill` chose; it must be set before `updateDialogHeight` reads it.
    Handle<Text> bodyText_;
    // Starts as a listener without actions, so it can be dereferenced before a show call replaces
    // it. A show call must not pass null.
    Listener listener_ = std::make_shared<DialogListener>();
};

void buildMessageDialogScene(Object root);

}  // namespace vrillo
