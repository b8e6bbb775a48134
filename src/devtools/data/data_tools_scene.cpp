/*
 * Builds a bench whose buttons clear the game's data, sign out, catalogue a folder of songs and
 * log a material. The buttons do no work themselves: they set flags on `Testing` and
 * `DataSongCreator` components, which act on them later.
 */
#include "devtools/data/data_tools_scene.h"

#include <filesystem>

#include "core/ui/kit/style.h"
#include "devtools/benches/bench_frame.h"
#include "devtools/data/data_song_creator.h"
#include "devtools/data/testing.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace vrillo {
namespace {

/// A `Testing` resets only as it starts, so each tap gets a new one.
Action resetWith(Object host, bool Testing::*option) {
    // The pointer to member lets one function serve both `clearData` and `signOut`; the flag is
    // set right after the component is added, before it starts.
    return [host, option] { (*host->add<Testing>()).*option = true; };
}

void pickFolderFor(Handle<DataSongCreator> creator) {
    Platform::pickFile("Any song of the folder", "mp3", creator, [creator](const PickedFile& song) {
        if (song.outcome != PickedFile::Outcome::Picked) return;
        // Made absolute first, since a bare "song.mp3" has an empty parent, and `DataSongCreator`
        // ignores an empty folder.
        creator->FolderFile = std::filesystem::absolute(song.path).parent_path().string();
        creator->CreateDataFile = true;
    });
}

}  // namespace

void buildDataToolsScene(Object root) {
    BenchFrame frame(root, "Data");
    frame.addHint("Each button acts at once, without asking.\nRestart the game after clearing its data.");

    const Object sample = frame.stage->addChild("Sample");
    sample->setLocalPosition({0, 1, 8});
    sample->add<MeshRenderer>(Mesh::sphere(2), Material::shaded(Palette::PINK));
    const auto testing = sample->add<Testing>();
    // This `Testing` stays with the ball and serves the log button for as long as the bench is
    // open.
    testing->objRender = sample;
    const auto creator = root->add<DataSongCreator>();

    frame.addButton("ClearData", "Clear all data", resetWith(root, &Testing::clearData));
    frame.addButton("SignOut", "Sign out", resetWith(root, &Testing::signOut));
    frame.addButton("WriteCatalogue", "Catalogue a song's folder", [creator] { pickFolderFor(creator); });
    frame.addButton("LogMaterial", "Log the ball's material", [testing] { testing->runRender = true; });
}

}  // namespace vrillo
