#pragma once

#include <string>

#include "core/dialogs/dialog.h"

namespace vrillo {

/// What the code that fetches a song needs of the dialog in "Scene/LoadingSong".
class SongLoadingDialog : public Dialog {
public:
    virtual void setSongTitle(const std::string& title) = 0;
    /// From 0 to 1.
    virtual void setProgress(float fraction) = 0;
};

}  // namespace vrillo
