#pragma once

#include "engine/base/handle.h"

namespace vrillo {

class Songbook;

inline constexpr float SONGBOOK_FOOTER_HEIGHT = 190;

void buildSongbookScene(Object root);
/// The part of that scene which scrolls: the next-song card and all rows but those of the songs.
void addSongbookList(Handle<Songbook> book);

}  // namespace vrillo
