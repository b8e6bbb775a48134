/*
 * Brings a picked file into the list of local songs. The picker's answer leads to addIfMusic,
 * which checks the file in a background job and then either calls add or tells the player why not.
 * add stores the song, saves, and refreshes stars and rows; the files of a song pushed out of the
 * list are removed a frame later. The import count in the preferences decides each new song's id.
 */
#include "screens/songbook/song_import.h"

#include <algorithm>
#include <memory>

#include "core/dialogs/dialog_util.h"
#include "core/localisation/phrase.h"
#include "core/profile/user.h"
#include "core/sound/sound_manager.h"
#include "core/ui/widgets/star_ui_director.h"
#include "engine/base/job.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/prefs.h"
#include "music/catalogue/score.h"
#include "music/files/import_copies.h"
#include "music/files/song_file_check.h"
#include "screens/songbook/songbook_list.h"

namespace vrillo {
namespace {

constexpr int FIRST_ID = 1000;
constexpr float IMPORTED_THRESHOLD = 0.05F;

/// The ids go round, so a new song takes that of the song which it pushes out of the last slot.
SongRef importedSong(const std::filesystem::path& path, int importNumber) {
    auto song = std::make_shared<SongData>();
    // With five slots, import 7 gets the number 1000 + 7 % 5 = 1002, the same as import 2.
    song->songId = fmt::format("{}{}", SongData::IMPORTED_ID_PREFIX, FIRST_ID + importNumber % SongData::LOCAL_SLOTS);
    // Must not be empty: the song list hides a local slot whose mp3 is empty.
    song->mp3 = song->songId;
    song->file = path.string();
    song->title = path.stem().string();
    song->artist = "Song Local";
    song->EMThreshold = IMPORTED_THRESHOLD;
    song->isNewSong = true;
    song->isEncrypted = true;
    song->fromDevice = true;
    return song;
}

/// What the player is told of a file that is not imported.
std::string refusalOf(SongFileCheck::Picked picked, const std::filesystem::path& path) {
    using enum SongFileCheck::Picked;
    if (picked == Missing) return tr("import_file_missing"_phrase) + "\n" + path.string();
    if (picked == Unreadable) return tr("import_file_unreadable"_phrase) + "\n" + path.string();
    if (picked == TooManyFiles) return tr("import_too_many_files"_phrase);
    // Whatever is left counts as not being MP3 music, so Mp3Music must not be passed in.
    return tr("import_not_mp3"_phrase) + "\n" + path.filename().string();
}

}  // namespace

void SongImport::ImportLocalSong() {
    SoundManager::playSoundOnClick();
    Platform::pickFile(tr("import_choose_file"_phrase), "mp3", this, [this](const PickedFile& answer) {
        switch (answer.outcome) {
            case PickedFile::Outcome::Picked: startRoutine(addIfMusic(answer.path)); return;
            case PickedFile::Outcome::Cancelled: return logInfo("Operation cancelled");
            case PickedFile::Outcome::NoPickerInstalled:
                DialogUtil::showDialogConfirm(tr("menu_import"_phrase), tr("import_no_picker"_phrase), tr("ok"_phrase));
        }
    });
}

// The path is taken by value because the routine goes on after the picker's callback has returned.
Routine SongImport::addIfMusic(std::filesystem::path path) {
    logInfo("Picked file: {}", path.string());
    Job<SongFileCheck::Picked> check([path](const std::stop_token&) { return SongFileCheck::whatIsPicked(path); });
    co_await check;
    const SongFileCheck::Picked picked = check.take();
    using enum SongFileCheck::Picked;
    if (picked == Mp3Music) co_return add(path);
    logError("{} is not imported: {}", path.string(),
             picked == OtherBytes   ? "it is no MP3 music"
             : picked == Missing    ? "it is not there"
             : picked == Unreadable ? "it cannot be read"
                                    : "the game may not open any more files");
    DialogUtil::showDialogConfirm(tr("menu_import"_phrase), refusalOf(picked, path), tr("ok"_phrase));
}

void SongImport::add(const std::filesystem::path& path) {
    const int importNumber = Prefs::getInt(PREFS_IMPORT_COUNT) + 1;
    const SongRef song = importedSong(path, importNumber);
    // The id may have belonged to an earlier import, whose score would otherwise pass to this
    // song.
    Score::deleteRecord(song->songId);
    Prefs::setInt(PREFS_IMPORT_COUNT, importNumber);
    // Read before the new song goes in, while the last slot still holds the song about to drop
    // out. The reference is empty as long as that slot is unused.
    const SongRef gone = SongData::songLocal().back();
    SongData::AddNewSongLocal(song);
    // Deleting the record may have lowered the total, so it is counted before the star displays
    // are updated.
    User::main().countStars();
    Prefs::save();
    if (gone) startRoutine(removeFilesOf(gone));

    StarUIDirector::updateAllObjects();
    SoundManager::instance()->playClip(Sound::Popup);
    const auto list = book()->list;
    // The slots have to be filled before showNewestImport animates the first of them.
    list->UpdateSongLocalList();
    list->updateRows();
    list->showNewestImport();
}

Routine SongImport::removeFilesOf(SongRef gone) {
    co_await nextFrame();
    if (!Prefs::problem()) ImportCopies::removeOf(*gone, SongData::songLocal());
}

}  // namespace vrillo
