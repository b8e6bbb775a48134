#pragma once

#include <optional>
#include <span>

#include "engine/scene/component.h"
#include "music/audio/song_previewer.h"
#include "music/notes/song_model.h"

/// What the song rows and the next-song card have in common when they preview a song.
namespace vrillo::SongPreview {

/// The previewer in use; when there is none, one that lives as long as this object's scene.
Handle<SongPreviewer> previewerFor(Object member);
bool isPlaying();
/// Stops whatever preview is playing, and tells its row.
void stop();

/// Reads the song's notes and lets the playing preview last `tail` seconds beyond them. A failure is shown to the
/// player.
std::optional<std::vector<SongModel::Note>> readNotes(const SongData& song, float tail);
/// The index of the next note once the preview has passed it, which then counts as played.
std::optional<std::size_t> takeDueNote(PreviewData& preview, std::span<const SongModel::Note> notes);
/// One beat of an object, timed to end before the next note, `gap` seconds away.
void pulse(Object target, float gap, float maximum = 1.1F);

}  // namespace vrillo::SongPreview
