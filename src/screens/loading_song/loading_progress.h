#pragma once

#include <string>

#include "core/dialogs/song_loading_dialog.h"

namespace vrillo {

class Shape;
class Text;

/// Shows how far a song's files are from being ready, and lets the player give up.
class LoadingProgress : public SongLoadingDialog {
public:
    Handle<Shape> fill;
    Handle<Text> text;
    Handle<Text> songTitle;

    void setSongTitle(const std::string& title) override;
    void setProgress(float fraction) override;
    void onClickCancelButton();
    /// Cancels, as the button does.
    bool onBackPress() override;
};

void buildLoadingSongScene(Object root);

}  // namespace vrillo
