/*
 * Opens message boxes and gives the caller a listener to set actions on while the box is still
 * loading. Each function passes the matching method of `DialogSampleScript` to `open`, which makes
 * the listener, starts the load and returns at once. When the scene is there, the callback passes
 * the texts and that same listener to the box.
 */
#include "core/dialogs/dialog_util.h"

#include <memory>
#include <vector>

#include "core/dialogs/dialog_sample_script.h"
#include "core/localisation/phrase.h"
#include "core/settings/scene_helper.h"

namespace vrillo::DialogUtil {
namespace {

/// Loads a box and calls `show` on it with the texts and a new listener.
template <class Show, class... Texts>
DialogListener& open(Show show, Texts... texts) {
    // Shared by the load callback and, later, the box. The callback's copy keeps the listener
    // alive after this function returns.
    const auto listener = std::make_shared<DialogListener>();
    // The game is the owner, so the box still opens when the screen that asked for it has gone.
    // The texts are captured by value, since the caller's strings may be gone by then.
    openDialog<DialogSampleScript>(SceneHelper::SN_DIALOG, Owner::game(),
                                   [=](Handle<DialogSampleScript> box) { ((*box).*show)(texts..., listener); });
    return *listener;
}

}  // namespace

DialogListener& showDialogConfirm(std::string title, std::string description, std::string confirmButtonText) {
    return open(&DialogSampleScript::showDialogConfirm, std::move(title), std::move(description),
                std::move(confirmButtonText));
}

DialogListener& showDialog2Buttons(std::string title, std::string description, std::string leftButtonText,
                                   std::string rightButtonText) {
    return open(&DialogSampleScript::showDialog2Buttons, std::move(title), std::move(description),
                std::move(leftButtonText), std::move(rightButtonText));
}

DialogListener& showDialog3Buttons(std::string title, std::string description, std::string topButtonLabel,
                                   std::string midButtonLabel, std::string bottomButtonLabel) {
    return open(&DialogSampleScript::showDialog3Buttons, std::move(title), std::move(description),
                std::move(topButtonLabel), std::move(midButtonLabel), std::move(bottomButtonLabel));
}

void showDialogUnknownError() {
    // The returned listener is not used, so the button just closes the box.
    showDialogConfirm(tr("error"_phrase), tr("network_error_msg"_phrase), tr("ok"_phrase));
}

}  // namespace vrillo::DialogUtil
