/*
 * Gathers the triangles of all views into one reused `Frame` and passes it to the OpenGL device.
 * `prepare` builds the frame without touching the device, and both `draw` and `capture` start with
 * it. Screenshot requests wait in the game's state until `serveScreenshots` captures one picture
 * for all of them.
 */
#include "engine/render/renderer.h"

#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/screen.h"
#include "engine/base/state.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/frame.h"
#include "engine/render/gl_device.h"
#include "engine/render/view.h"

namespace vrillo {
namespace {

struct ScreenshotQueue {
    struct Request {
        std::filesystem::path file;
        Owner owner;
        std::function<void(bool)> done;
    };

    std::vector<Request> requests;
};

/// Scores and effects then find all that they show ready in the middle of a run.
void preloadCommonArt() {
    // Goes through the 95 printable ASCII characters in each weight. The results are ignored; the
    // lookups are made for their effect.
    for (const FontWeight weight : {FontWeight::Medium, FontWeight::Bold, FontWeight::ExtraBold}) {
        for (char32_t character = ' '; character <= '~'; ++character) Font::get(weight).glyph(character);
    }
    Sprites::glow();
    Sprites::disc();
    Sprites::ring();
}

}  // namespace

Renderer::Renderer() : frame_(std::make_unique<Frame>()) {}

// Defined here because the header only declares `Frame` and `GlDevice`, and their owning pointers
// need the full types to destroy them.
Renderer::~Renderer() = default;

FrameStats Renderer::prepare() {
    frame_->clear();
    DrawList list(*frame_);
    for (const Handle<View> view : View::inOrder()) {
        list.reset();
        runContained([&] { view->draw(list); });
    }
    FrameStats stats;
    for (const Frame::Batch& batch : frame_->batches()) {
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(batch.indices.size() / 3);
    }
    return stats;
}

FrameStats Renderer::draw(const Viewport& viewport) {
    // The flag is set before the work, so the warm-up is tried only once, even if it throws.
    if (!std::exchange(warm_, true)) {
        preloadCommonArt();
        device().warmUp(viewport);
    }
    const FrameStats stats = prepare();
    device().draw(*frame_, viewport);
    return stats;
}

void Renderer::finish() {
    GlDevice::finish();
}

Picture Renderer::capture() {
    prepare();
    return device().capture(*frame_, glm::round(Screen::size()));
}

void Renderer::serveScreenshots() {
    // Capturing prepares and draws the frame anew, so it is skipped when nobody asked.
    if (!Screenshots::pending()) return;
    const Picture picture = capture();
    // Empties the queue before the loop. A `done` that asks for another screenshot then adds to a
    // fresh list, not the one being walked, and is served by the next call.
    for (const auto& request : std::exchange(state<ScreenshotQueue>().requests, {})) {
        const bool saved = picture.savePng(request.file);
        // The file is written even when the owner is gone; only the call is left out.
        if (request.done && request.owner.alive()) runContained([&] { request.done(saved); });
    }
}

GlDevice& Renderer::device() {
    // Made at first use, so that a renderer can be constructed and `prepare` called without an
    // OpenGL context.
    if (!device_) device_ = std::make_unique<GlDevice>();
    return *device_;
}

void Screenshots::request(std::filesystem::path file, Owner owner, std::function<void(bool)> done) {
    state<ScreenshotQueue>().requests.push_back({std::move(file), owner, std::move(done)});
}

bool Screenshots::pending() {
    return !state<ScreenshotQueue>().requests.empty();
}

}  // namespace vrillo
