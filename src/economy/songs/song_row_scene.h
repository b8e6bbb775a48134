#pragma once

#include <string_view>

#include "core/ui/kit/place.h"
#include "economy/songs/song_holder.h"
#include "engine/base/color.h"

namespace vrillo {

/// For rows of other kinds that stand among the song rows.
namespace SongRowMetrics {
inline constexpr float HEIGHT = 170;
inline constexpr float TEXT_LEFT = 180;
inline constexpr float TEXT_RIGHT = 290;
inline const Placement DISC = Place::around(Align::Left, {94, 0}, Vec2(118));
inline const Placement TITLE = Place::line(60, 30, TEXT_LEFT, TEXT_RIGHT);
inline const Placement DETAIL = Place::line(44, -32, TEXT_LEFT, TEXT_RIGHT);
inline const Placement BUTTON = Place::at(Align::Right, {-34, 0}, {236, 96});
}  // namespace SongRowMetrics

/// The same for a song wherever it is shown.
Color songColor(std::string_view songId);

/// The button "Preview", with the record, its progress ring and the new-song badge, wired to the row.
Object addPreviewDisc(Handle<SongHolderGeneral> row, Object parent, const Placement& place = SongRowMetrics::DISC);

/// Fills the object of this component. Its first child "Card" holds all that is seen: "Preview", "Play", "Unlock" and
/// "Watch" are its buttons.
void buildSongRow(Handle<SongHolder> row);

/// Named after its song once it has one; give it that with `setSongData`.
Handle<SongHolder> addSongRow(Object parent, const Placement& place = Place::sized(0, SongRowMetrics::HEIGHT));

}  // namespace vrillo
