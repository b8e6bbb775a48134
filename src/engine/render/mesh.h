#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace vrillo {

class Mesh;
using MeshRef = std::shared_ptr<Mesh>;

/// Triangles face the side from which their corners run clockwise. Colours and coordinates may change at any time;
/// after changing positions or indices in place on a mesh that has been drawn, call `reshaped`.
class Mesh {
public:
    enum class Topology : std::uint8_t { Triangles, Lines };

    /// A side of a triangle that may need smoothing: from vertex `a` to `b`.
    struct Edge {
        static constexpr std::uint32_t OPEN = ~0U;

        std::uint32_t a;
        std::uint32_t b;
        std::uint32_t triangle;
        /// The triangle on its other side, or `OPEN`.
        std::uint32_t neighbour;
        /// The two triangles meet at an angle that shows.
        bool crease;
    };

    /// What drawing needs to know of the shape.
    struct Outline {
        /// Each shared edge is listed for both its triangles.
        std::vector<Edge> edges;
        Vec3 centre{0};
        float radius = 0;
        /// Of the mesh that it was made for.
        std::size_t vertexCount = 0;
        std::size_t indexCount = 0;
    };

    Topology topology = Topology::Triangles;
    std::vector<Vec3> positions;
    /// These three are each empty or as long as `positions`. Texture coordinates count from the bottom left.
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;

    /// These are centred on the origin.
    static MeshRef box(Vec3 size = Vec3(1));
    /// u runs once around the y axis and v from the bottom pole to the top.
    static MeshRef sphere(float diameter = 1, int segments = 40);
    /// In the xy plane, facing -z.
    static MeshRef quad(Vec2 size = Vec2(1));

    /// Adds a flat convex face with vertices of its own; the corners run clockwise.
    void addFace(std::span<const Vec3> corners, Color color = WHITE);

    void reshaped() { outline_.reset(); }
    const Outline& outline() const;

private:
    mutable std::shared_ptr<const Outline> outline_;
};

}  // namespace vrillo
