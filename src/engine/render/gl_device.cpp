/*
 * Draws a frame's batches in order, each with the shader, blending, depth mode and clipping that
 * its state asks for. A draw first brings the textures up to date, then sends all vertices and
 * indices in two buffers and steps through the batches with a running offset. A capture does the
 * same into a temporary framebuffer and reads the pixels back. The vertex array and both buffers
 * are bound once, in the constructor, and later calls rely on those bindings.
 */
#include "engine/render/gl_device.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace vrillo {
namespace {

constexpr int SAMPLE_SIZE = 16;

void attachShader(GLuint program, GLenum stage, const char* file) {
    const std::optional<std::string> source = readTextFile(builtinDir() / "shaders" / file);
    if (!source) throw std::runtime_error(fmt::format("cannot read the shader {}", file));
    const GLuint shader = glCreateShader(stage);
    const char* text = source->c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        // A longer log is cut to fit, with its closing zero included.
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("cannot compile the shader {}: {}", file, log.data()));
    }
    glAttachShader(program, shader);
    // Only marks the shader: OpenGL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

GLuint buildProgram(const char* fragmentFile) {
    const GLuint program = glCreateProgram();
    // All programs share this vertex shader, so one vertex layout serves them all.
    attachShader(program, GL_VERTEX_SHADER, "shared.vert");
    attachShader(program, GL_FRAGMENT_SHADER, fragmentFile);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) throw std::runtime_error(fmt::format("cannot link the shader {}", fragmentFile));
    return program;
}

void setCapability(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): how OpenGL takes offsets
}

// The scissor box and the depth mask also limit glClear, and the last batch may have left both
// set. The next `apply` sets them again.
void clear(GLbitfield buffers) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

/// A framebuffer off the screen, bound for as long as it lives.
class Target {
public:
    explicit Target(glm::ivec2 size) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(2, buffers_.data());
        attach(buffers_[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
        attach(buffers_[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    }
    // Deleting the bound framebuffer puts the binding back to 0, the default one, and not to
    // whatever was bound before.
    ~Target() {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(2, buffers_.data());
    }
    // A copy would delete the same OpenGL names a second time.
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

private:
    static void attach(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    GLuint framebuffer_ = 0;
    std::array<GLuint, 2> buffers_{};
};

}  // namespace

GlDevice::GlDevice()
    : flatProgram_(buildProgram("flat.frag")),
      texturedProgram_(buildProgram("textured.frag")),
      glyphProgram_(buildProgram("glyph.frag")) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // The shader inputs are read as three groups of four floats: position, colour, and then uv,
    // shine and fade together. A new field in Vertex has to change the loop below as well.
    static_assert(sizeof(Vertex) == 3 * sizeof(Vec4));
    for (GLuint attribute = 0; attribute < 3; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // Records the buffer bound at this moment, so the vertex buffer must be bound before it.
        // The groups start at bytes 0, 16 and 32 of 48.
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(attribute * sizeof(Vec4)));
    }
    // For premultiplied colours. With alpha 0 the destination keeps its full weight, so the colour
    // is added as light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // At equal depth the later triangle wins, so a shape can be drawn again on the same surface.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

// The context must still be current, also for the textures, which are destroyed after this body.
GlDevice::~GlDevice() {
    for (const GLuint program : {flatProgram_, texturedProgram_, glyphProgram_}) glDeleteProgram(program);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlDevice::draw(const Frame& frame, const Viewport& viewport) {
    textures_.update();
    // Covers the whole framebuffer, beyond the viewport too. Depth stays as it was until a batch
    // asks for it to be cleared.
    clear(GL_COLOR_BUFFER_BIT);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    send(frame);
    std::size_t first = 0;
    for (const Frame::Batch& batch : frame.batches()) {
        // Has to come before `apply`, whose scissor box and depth mask it would undo.
        if (batch.clearsDepth) clear(GL_DEPTH_BUFFER_BIT);
        apply(batch.state, viewport);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                       bufferOffset(first * sizeof(Frame::Index)));
        // Batches of 6 and 12 indices make the third one start at index 18, which is byte 72.
        first += batch.indices.size();
    }
}

Picture GlDevice::capture(const Frame& frame, glm::ivec2 size) {
    const Target target(size);
    draw(frame, {0, 0, size.x, size.y});
    Picture picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int y) { return picture.pixels.data() + picture.offset(0, y); };
    // OpenGL returns the bottom row first. Of 5 rows, 0 and 4 change places, then 1 and 3, and the
    // middle one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return picture;
}

void GlDevice::finish() {
    glFinish();
}

void GlDevice::warmUp(const Viewport& viewport) {
    using Kind = Texture::Kind;
    // Must live until the draw below, since the frame holds plain pointers to them. The null entry
    // stands for the flat shader.
    std::vector<TextureRef> samples{nullptr};
    for (const Kind kind : {Kind::Clamped, Kind::Repeating, Kind::Atlas, Kind::Distances}) {
        samples.push_back(Texture::make(Picture(SAMPLE_SIZE, SAMPLE_SIZE), kind));
        // Sides of 17 add sizes that are not a power of two.
        samples.push_back(Texture::make(Picture(SAMPLE_SIZE + 1, SAMPLE_SIZE + 1), kind));
    }
    Frame frame;
    const auto addSample = [&frame](const BatchState& state) {
        const Frame::Index first = frame.nextIndex();
        // The triangle is small but needs some area on the screen, or `commit` would drop it and
        // its state would not be drawn.
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 0.1F), Vec2(0.1F, 0)}) frame.add({Vec4(corner, 0, 1), Vec4(0)});
        frame.triangle(first, first + 1, first + 2);
        frame.commit(state);
    };
    addSample({.blend = false});
    for (const TextureRef& texture : samples) {
        // 9 textures, the null one included, in 3 depth modes make 27 states, and the unblended
        // one above makes 28. They all differ, so each becomes a batch of its own.
        for (const Depth depth : {Depth::Off, Depth::Test, Depth::Write}) addSample({texture.get(), depth});
    }
    draw(frame, viewport);
}

void GlDevice::send(const Frame& frame) {
    indices_.clear();
    // Must keep the order of the batches, because `draw` finds each one by adding up the sizes
    // before it.
    for (const Frame::Batch& batch : frame.batches())
        indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
    const auto fill = [](GLenum buffer, auto items) {
        // Replaces the whole store, so the driver need not wait for a draw that still reads the
        // old one.
        glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
    };
    fill(GL_ARRAY_BUFFER, frame.vertices());
    fill(GL_ELEMENT_ARRAY_BUFFER, std::span(indices_));
}

// Sets every part of the state each time, so nothing carries over from the batch before.
void GlDevice::apply(const BatchState& state, const Viewport& viewport) const {
    if (state.texture == nullptr) {
        glUseProgram(flatProgram_);
    } else {
        glUseProgram(state.texture->kind() == Texture::Kind::Distances ? glyphProgram_ : texturedProgram_);
        textures_.bind(*state.texture);
    }
    setCapability(GL_BLEND, state.blend);
    setCapability(GL_DEPTH_TEST, state.depth != Depth::Off);
    glDepthMask(state.depth == Depth::Write ? GL_TRUE : GL_FALSE);

    const auto toPixel = [&viewport](Vec2 clip) {
        // Rounds the edges and not the size, so that clips which share an edge neither overlap nor
        // leave a gap. In a viewport 800 wide, a clip from -0.5 to 0.5 runs from pixel 200 to 600.
        return glm::ivec2(glm::round((clip + 1.0F) * 0.5F * Vec2(viewport.width, viewport.height)));
    };
    const glm::ivec2 low = toPixel(state.clip.min);
    const glm::ivec2 size = toPixel(state.clip.max) - low;
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x + low.x, viewport.y + low.y, size.x, size.y);
}

}  // namespace vrillo
