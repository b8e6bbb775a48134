#include "screens/loading_song/loading_progress.h"

#include <fmt/format.h>

#include "core/app/upward.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "music/files/song_helper.h"

namespace vrillo {

void LoadingProgress::setSongTitle(const std::string& title) {
    songTitle->setText(title);
}

void LoadingProgress::setProgress(float fraction) {
    fill->fillAmount = fraction;
    text->setText(fmt::format("{}%", static_cast<int>(fraction * 100)));
}

void LoadingProgress::onClickCancelButton() {
    closeDialog();
    SongHelper::cancelDownload();
    Upward::screens().releaseSongbook();
}

bool LoadingProgress::onBackPress() {
    // Once it is closing, the song is ready or has failed, and there is nothing left to cancel.
    if (!isClosing()) onClickCancelButton();
    return true;
}

}  // namespace vrillo
