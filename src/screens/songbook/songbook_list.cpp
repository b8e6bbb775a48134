/*
 * Builds the song rows in the scroll view and keeps them in step with the local songs and the
 * catalogue. rebuild discards the rows and creates them anew, the local slots first; the other
 * methods refresh, insert or move to rows that it has made, so it has to run before them.
 */
#include "screens/songbook/songbook_list.h"

#include <algorithm>
#include <cmath>

#include "economy/songs/song_row_scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace vrillo {

void SongbookList::rebuild() {
    // The exchange empties rows_ before the loop, so no destroyed row stays in it.
    for (const auto& row : std::exchange(rows_, {})) {
        row->object()->setActive(false);
        row->object()->destroy();
    }
    for (auto& slot : arrayListLocal_) slot = addRow();
    UpdateSongLocalList();
    for (const SongRef& song : SongData::songList()) {
        if (song->songId != SongData::END_LESS) addRow()->setSongData(song);
    }
    // Both go to the end, and lastItem goes second so that it stands last.
    itemRate->setSiblingIndex(-1);
    lastItem->setSiblingIndex(-1);
}

Handle<SongHolder> SongbookList::addRow() {
    return rows_.emplace_back(addSongRow(view->content()));
}

void SongbookList::updateRows() const {
    for (const auto& row : rows_) row->updateUI();
}

void SongbookList::UpdateSongLocalList() const {
    for (std::size_t slot = 0; slot < arrayListLocal_.size(); ++slot) {
        const SongRef& song = SongData::songLocal()[slot];
        const bool filled = song && !song->mp3.empty();
        if (filled) arrayListLocal_[slot]->setSongData(song);
        // An unused slot keeps its row but hides it, so slot numbers and rows go on matching.
        arrayListLocal_[slot]->object()->setActive(filled);
    }
}

void SongbookList::focusToSong(const SongRef& song) {
    const auto own = std::ranges::find_if(
        rows_, [&](const auto& row) { return row->songData && row->songData->songId == song->songId; });
    if (own != rows_.end()) return (*own)->setSongData(song);

    SongData::songList().push_back(song);
    SongData::sortSongList();
    // The first row with a higher requirement marks the place: among 0, 10 and 30, a song for 20
    // goes before the 30. Rows with an equal requirement stay in front.
    const auto next = std::ranges::find_if(
        rows_, [&](const auto& row) { return row->songData && row->songData->starsToUnlock > song->starsToUnlock; });
    // Read before the new row is created; without a later song the row goes in front of itemRate.
    const int index = (next != rows_.end() ? (*next)->object() : itemRate)->siblingIndex();
    const auto row = *rows_.insert(next, addSongRow(view->content()));
    row->object()->setSiblingIndex(index);
    row->setSongData(song);
    updateLayout(*view->object());
}

void SongbookList::showNewestImport() const {
    const Object row = arrayListLocal_.front()->object();
    // The first slot is in view from the top of the list.
    view->setPosition(0);
    row->setLocalScale(0.8F);
    tween().scale(row, 1.0F, 0.4F).ease(Ease::OutBack);
}

void SongbookList::scrollToSong(Handle<SongHolder> row) const {
    constexpr float UNITS_A_SECOND = 5000;
    const float from = view->position();
    // Jumps to the row only to learn its position, then goes back so that the tween can cover the
    // way. A distance of 2500 takes 0.5 seconds.
    view->scrollTo(row->object());
    const float to = view->position();
    view->setPosition(from);
    tween()
        .value(from, to, std::abs(to - from) / UNITS_A_SECOND, [this](float position) { view->setPosition(position); })
        .onComplete(guarded(row, [row] { row->OnClickButtonPreview(); }));
}

}  // namespace vrillo
