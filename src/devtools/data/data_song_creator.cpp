/*
 * Catalogues a folder when asked and writes the text to the data folder, logging whatever was
 * skipped.
 */
#include "devtools/data/data_song_creator.h"

#include <stdexcept>
#include <utility>

#include "core/util/text.h"
#include "devtools/data/folder_catalogue.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace vrillo {

void DataSongCreator::onFrame() {
    // The request is cleared before any work, so a blank folder name or a failure is not tried
    // again in every frame.
    if (!std::exchange(CreateDataFile, false) || trimmed(FolderFile).empty()) return;
    try {
        const FolderCatalogue catalogue = FolderCatalogue::of(FolderFile);
        for (const std::string& complaint : catalogue.skipped) logWarning("{}", complaint);
        const auto path = dataDir() / FILE_NAME;
        if (writeFile(path, asBytes(catalogue.text))) logInfo("Wrote {}", path.string());
    } catch (const std::runtime_error& failure) {
        logError("{}", failure.what());
    }
}

}  // namespace vrillo
