#pragma once

#include <array>
#include <vector>

#include "music/catalogue/song_data.h"
#include "screens/songbook/songbook.h"

namespace vrillo {

class ScrollView;
class SongHolder;

/// The song rows: five slots for imported songs, then the catalogue.
class SongbookList : public SongbookPart {
public:
    Handle<ScrollView> view;
    /// These two stay at the end.
    Object itemRate;
    Object lastItem;

    void rebuild();
    void updateRows() const;
    void UpdateSongLocalList() const;
    /// Refreshes the song's row, or adds the song to the catalogue and gives it one.
    void focusToSong(const SongRef& song);
    void showNewestImport() const;
    /// Glides to the row and then toggles its preview.
    void scrollToSong(Handle<SongHolder> row) const;

private:
    Handle<SongHolder> addRow();

    std::array<Handle<SongHolder>, SongData::LOCAL_SLOTS> arrayListLocal_;
    /// In the order in which they stand.
    std::vector<Handle<SongHolder>> rows_;
};

}  // namespace vrillo
