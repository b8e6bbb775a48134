#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/base/handle.h"
#include "engine/render/picture.h"

namespace vrillo {

class Frame;
class GlDevice;

/// In pixels from the bottom left of the window.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the running game's views. All but `prepare` need a current OpenGL ES 3.0 context, the same one each time,
/// which must outlive the renderer. A game has one renderer.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Works out the frame's triangles and draw calls, without rasterising.
    FrameStats prepare();
    /// Draws into the window, which needs a 24-bit depth buffer and no multisampling. Outside the viewport it is black.
    FrameStats draw(const Viewport& viewport);
    /// Waits until all that was drawn has been rasterised.
    static void finish();
    /// The frame at the screen's size.
    Picture capture();
    /// Writes the files asked for with `Screenshots::request`.
    void serveScreenshots();

private:
    GlDevice& device();

    std::unique_ptr<Frame> frame_;
    std::unique_ptr<GlDevice> device_;
    bool warm_ = false;
};

namespace Screenshots {

/// Has this frame written as a PNG file when it ends. `done` is told whether that worked, unless its owner is gone.
void request(std::filesystem::path file, Owner owner = Owner::game(), std::function<void(bool)> done = {});
bool pending();

}  // namespace Screenshots

}  // namespace vrillo
