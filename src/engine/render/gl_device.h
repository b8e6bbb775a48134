#pragma once

#include <vector>

#include "engine/render/frame.h"
#include "engine/render/gl_textures.h"
#include "engine/render/renderer.h"

namespace vrillo {

/// Rasterises frames with OpenGL ES. It throws when the shaders cannot be built.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// Into the bound framebuffer.
    void draw(const Frame& frame, const Viewport& viewport);
    Picture capture(const Frame& frame, glm::ivec2 size);
    static void finish();
    /// Draws once in every state, since drivers compile code for each state when they first meet it.
    void warmUp(const Viewport& viewport);

private:
    void send(const Frame& frame);
    void apply(const BatchState& state, const Viewport& viewport) const;

    unsigned flatProgram_;
    unsigned texturedProgram_;
    unsigned glyphProgram_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::vector<Frame::Index> indices_;
    GlTextures textures_;
};

}  // namespace vrillo
