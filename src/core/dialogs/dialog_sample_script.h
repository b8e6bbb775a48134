#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/dialogs/dialog.h"
#include "core/dialogs/dialog_util.h"

namespace vrillo {

class Text;

struct DialogMessage {
    std::string title;
    std::string body;
    /// One, two or three labels.
    std::vector<std::string> buttons;
};

/// The message box of "Scene/Dialog".
class DialogSampleScript : public Dialog {
public:
    float minDialogHeight = 600;
    /// Its parent is the title block.
    Handle<Text> dialogTitle;
    Handle<Text> dialogBody;
    Handle<Text> dialogBody3Buttons;
    /// For one, two and three buttons, which are a group's children.
    std::array<Object, 3> buttonGroups;

    void fill(const DialogMessage& message, std::shared_ptr<DialogListener> listener);

protected:
    void removeSelf() override;

private:
    void fillButtons(const std::vector<std::string>& labels);
    void updateDialogHeight(float extra);
    void press(int button);

    Handle<Text> bodyText_;
    std::shared_ptr<DialogListener> listener_ = std::make_shared<DialogListener>();
};

void buildMessageDialogScene(Object root);

}  // namespace vrillo
