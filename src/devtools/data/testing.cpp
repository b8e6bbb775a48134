/*
 * Runs the reset once as a routine, and answers a request for a log line from the frame loop.
 */
#include "devtools/data/testing.h"

#include <utility>

#include "core/profile/user.h"
#include "devtools/data/own_files.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"

namespace vrillo {
namespace {

constexpr float SIGN_OUT_DELAY = 0.2F;

}  // namespace

Routine Testing::resetData() const {
    if (clearData) {
        // Has to come before the store is emptied, because the store tells which files are the
        // game's own.
        deleteOwnFiles();
        Prefs::clear();
        Prefs::save();
    }
    co_await seconds(SIGN_OUT_DELAY);
    if (signOut && User::isSignedIn()) User::main().onSignOut();
}

void Testing::onFrame() {
    // The request is taken back even when there is nothing to log, so setting it once gives at
    // most one line.
    if (!std::exchange(runRender, false) || !objRender) return;
    const auto renderer = objRender->get<MeshRenderer>();
    if (!renderer || !renderer->material) return;
    const Color color = renderer->material->color;
    logInfo("material = {}, colour ({:.2f}, {:.2f}, {:.2f}, {:.2f})", renderer->material->lit ? "lit" : "unlit",
            color.r, color.g, color.b, color.a);
}

}  // namespace vrillo
