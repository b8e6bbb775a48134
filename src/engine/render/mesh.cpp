/*
 * Builds the basic shapes and works out what drawing needs to smooth a mesh: which triangles meet
 * at which edge, and a sphere around the vertices. Box and quad append their faces through
 * addRectangle and addFace, while sphere writes its grid directly. The outline is made on demand,
 * with the radius measured first because findEdges derives its tolerance from it, and is kept
 * until the counts change or it is dropped.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace vrillo {
namespace {

/// The cosine of 20 degrees.
constexpr float CREASE_COSINE = 0.94F;
/// Vertices closer than this share of the mesh's radius count as one point.
constexpr float WELD_TOLERANCE = 1e-4F;

Vec3 normalOf(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    return normal == Vec3(0) ? normal : glm::normalize(normal);
}

/// For each vertex, the first one at the same place.
std::vector<std::uint32_t> weld(std::span<const Vec3> positions, float tolerance) {
    std::map<std::array<long, 3>, std::uint32_t> firstAt;
    std::vector<std::uint32_t> points;
    for (const Vec3 position : positions) {
        const Vec3 cell = position / tolerance;
        const std::array key{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
        // A new cell stores this vertex's index and a known one keeps its first: cells A, B, A
        // give 0, 1, 0.
        points.push_back(firstAt.try_emplace(key, points.size()).first->second);
    }
    return points;
}

// Neighbours wound the same way run along their common edge in opposite directions, so each side
// looks for its reverse among those still unpaired. Matching goes by welded points, since faces
// with vertices of their own share no indices. The radius must be above zero, as the weld divides
// by a share of it.
std::vector<Mesh::Edge> findEdges(const Mesh& mesh, float radius) {
    const std::vector<std::uint32_t> points = weld(mesh.positions, radius * WELD_TOLERANCE);
    std::vector<Mesh::Edge> edges;
    std::vector<Vec3> normals;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> unpaired;
    for (std::uint32_t triangle = 0; triangle < mesh.indices.size() / 3; ++triangle) {
        const auto corner = [&](std::size_t i) { return mesh.indices[std::size_t{triangle} * 3 + i % 3]; };
        // Kept for a triangle without area too, so that the normals stay indexed by triangle.
        normals.push_back(
            normalOf(mesh.positions.at(corner(0)), mesh.positions.at(corner(1)), mesh.positions.at(corner(2))));
        if (normals.back() == Vec3(0)) continue;
        for (std::size_t i = 0; i < 3; ++i) {
            Mesh::Edge edge{corner(i), corner(i + 1), triangle, Mesh::Edge::OPEN, false};
            if (const auto twin = unpaired.extract({points[edge.b], points[edge.a]})) {
                // This reference is good only until the push_back below, which may move the edges.
                Mesh::Edge& other = edges[twin.mapped()];
                other.neighbour = triangle;
                edge.neighbour = other.triangle;
                // Two sides of a box give 0, a crease; facets 9 degrees apart, as around the
                // equator of a 40 segment sphere, give about 0.99 and stay smooth.
                edge.crease = other.crease = glm::dot(normals[triangle], normals[other.triangle]) < CREASE_COSINE;
            } else {
                unpaired[{points[edge.a], points[edge.b]}] = edges.size();
            }
            edges.push_back(edge);
        }
    }
    return edges;
}

/// A rectangle with these half sides, seen with `right` to the right and `up` up.
void addRectangle(Mesh& mesh, Vec3 centre, Vec3 right, Vec3 up) {
    mesh.addFace(std::array{centre - right - up, centre - right + up, centre + right + up, centre + right - up});
    mesh.uvs.insert(mesh.uvs.end(), {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)});
}

}  // namespace

MeshRef Mesh::box(Vec3 size) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 x(size.x / 2, 0, 0);
    const Vec3 y(0, size.y / 2, 0);
    const Vec3 z(0, 0, size.z / 2);
    for (const float side : {1.0F, -1.0F}) {
        // One of the two axes changes sign together with the centre; turning both or neither would
        // make the opposite face look inwards.
        addRectangle(*mesh, y * side, x, z * side);
        addRectangle(*mesh, -z * side, x * side, y);
        addRectangle(*mesh, x * side, z * side, y);
    }
    return mesh;
}

MeshRef Mesh::quad(Vec2 size) {
    auto mesh = std::make_shared<Mesh>();
    addRectangle(*mesh, Vec3(0), {size.x / 2, 0, 0}, {0, size.y / 2, 0});
    return mesh;
}

MeshRef Mesh::sphere(float diameter, int segments) {
    auto mesh = std::make_shared<Mesh>();
    const auto columns = static_cast<std::uint32_t>(std::max(segments, 4));
    const std::uint32_t rows = columns / 2;
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            // The seam is at the back, and its two sides coincide exactly.
            const float around = 2 * PI * glm::fract(uv.x);
            // Exactly 0 at both poles, where the sine of a rounded PI is not, so that the vertices
            // there coincide.
            const float girth = row % rows == 0 ? 0 : std::sin(PI * uv.y);
            const Vec3 normal(-girth * std::sin(around), -std::cos(PI * uv.y), girth * std::cos(around));
            mesh->positions.push_back(normal * (diameter / 2));
            mesh->normals.push_back(normal);
            mesh->uvs.push_back(uv);
            if (row == rows || column == columns) continue;

            const std::uint32_t here = row * (columns + 1) + column;
            const std::uint32_t above = here + columns + 1;
            // Next to a pole one of the two triangles has no area and is left out: 40 segments
            // make 20 rows and 1600 - 80 = 1520 triangles.
            if (row + 1 < rows) mesh->indices.insert(mesh->indices.end(), {here, above, above + 1});
            if (row > 0) mesh->indices.insert(mesh->indices.end(), {here, above + 1, here + 1});
        }
    }
    return mesh;
}

// Fans out from the first corner: vertices 4 to 7 give the triangles 4, 5, 6 and 4, 6, 7. Earlier
// vertices without a colour become white. Texture coordinates are left to the caller, and
// `corners` must not point into `positions`, which may move as it grows.
void Mesh::addFace(std::span<const Vec3> corners, Color color) {
    if (corners.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), corners.begin(), corners.end());
    normals.resize(positions.size(), normalOf(corners[0], corners[1], corners[2]));
    colors.resize(first, WHITE);
    colors.resize(positions.size(), color);
    for (std::uint32_t i = first + 1; i + 1 < positions.size(); ++i) indices.insert(indices.end(), {first, i, i + 1});
}

// Added vertices or indices show in the counts and cause a rebuild; vertices moved in place do
// not. The reference holds until the outline is next replaced or dropped.
const Mesh::Outline& Mesh::outline() const {
    if (outline_ && outline_->vertexCount == positions.size() && outline_->indexCount == indices.size())
        return *outline_;
    Outline outline{.vertexCount = positions.size(), .indexCount = indices.size()};
    for (const Vec3 position : positions) outline.centre += position / static_cast<float>(positions.size());
    for (const Vec3 position : positions)
        outline.radius = std::max(outline.radius, glm::distance(position, outline.centre));
    if (topology == Topology::Triangles && outline.radius > 0) outline.edges = findEdges(*this, outline.radius);
    outline_ = std::make_shared<const Outline>(std::move(outline));
    return *outline_;
}

}  // namespace vrillo
