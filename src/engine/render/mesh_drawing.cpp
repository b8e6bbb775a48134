/*
 * Transforms and lights a mesh on the processor, vertex by vertex, and passes the result on as
 * triangles or strokes. drawMesh first rejects what cannot be seen, then has a MeshDrawing project
 * the vertices, which the later steps read. For triangles it next decides which way each one
 * faces; the fringes that smooth the contours and the edge lines depend on those facings, so they
 * come last. Vertices and facings lie in a shared Scratch, so one drawing must be finished before
 * the next begins.
 */
#include "engine/render/mesh_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/state.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/projector.h"

namespace vrillo {
namespace {

constexpr Color SHADE{0.44F, 0.42F, 0.58F};
constexpr Color FULL_LIGHT{1.04F, 1.03F, 1.0F};
/// The least y of a normal that looks up.
constexpr float UPWARD = 0.9F;
/// An edge line lies half on a face that may be seen at a grazing angle.
constexpr float EDGE_LIFT = 0.015F;

enum class Facing : std::uint8_t { Back, Front };

// Working room shared by successive drawings, so that the vectors can reuse their memory. The
// contents mean something only to the drawing under way.
struct Scratch {
    std::vector<Vertex> vertices;
    std::vector<Facing> facings;
};

class MeshDrawing {
public:
    MeshDrawing(Projector& projector, const Mesh& mesh, const Material& material, const Mat4& model, Color tint)
        : projector_(projector), mesh_(mesh), material_(material), model_(model), tint_(tint) {}

    void projectVertices() {
        const Mat4 toClip = projector_.viewProjection() * model_;
        const float originDistance = projector_.distance(model_[3]);
        // How much the distance grows per unit along one of the mesh's axes, which spares a world
        // position for each vertex. It relies on distance growing evenly: with the origin at 10
        // and a stride of 2, a vertex 3 along that axis is at 16.
        const auto stride = [&](int axis) { return projector_.distance(model_[3] + model_[axis]) - originDistance; };
        const Vec3 distancePerUnit(stride(0), stride(1), stride(2));
        const bool lit = material_.lit && hasNormals();
        const Lighting lighting = lit ? lightingOf() : Lighting{};

        vertices_.resize(mesh_.positions.size());
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            const Vec3 position = mesh_.positions[i];
            const Vec2 uv = i < mesh_.uvs.size() ? mesh_.uvs[i] : Vec2(0);
            // Spelt out: at -O2 the library's matrix product is a call for each vertex.
            Vertex vertex{toClip[0] * position.x + toClip[1] * position.y + toClip[2] * position.z + toClip[3]};
            if (material_.blend != Blend::Solid)
                vertex.position = projector_.lifted(vertex.position, Projector::DECAL_LIFT);
            Color color = surfaceColor(i, uv);
            // Changes `color` as well, so it has to run before the colour is premultiplied.
            if (lit) vertex.shine = shade(color, mesh_.normals[i], lighting);
            vertex.color = premultiplied(color, material_.blend == Blend::Additive);
            vertex.uv = uv * material_.textureScale + material_.textureOffset;
            // Flipped only after scale and offset, which therefore count from the bottom left like
            // the mesh's own coordinates.
            vertex.uv.y = 1 - vertex.uv.y;
            vertex.fade = material_.fade.at(originDistance + glm::dot(position, distancePerUnit));
            vertices_[i] = vertex;
        }
    }

    void addLines() {
        const float width = material_.lineWidth * projector_.pixelsPerCanvasUnit();
        for (std::size_t i = 0; i + 1 < mesh_.indices.size(); i += 2) {
            projector_.addStroke(
                {vertices_.at(mesh_.indices[i]), vertices_.at(mesh_.indices[i + 1]), texture(), width});
        }
    }

    void addTriangles() {
        Frame& frame = projector_.frame();
        // Taken before the vertices are added, as the mesh's indices count from its own first
        // vertex.
        const Frame::Index first = frame.nextIndex();
        frame.add(vertices_);
        const bool mirrored = glm::determinant(glm::mat3(model_)) < 0;
        facings_.resize(mesh_.indices.size() / 3);
        for (std::size_t triangle = 0; triangle < facings_.size(); ++triangle) {
            const std::uint32_t* corners = &mesh_.indices[3 * triangle];
            const bool clockwise = isClockwise(corners);
            // A mirroring model turns the winding around: with x scaled by -1 a front face is seen
            // anticlockwise, and false != true still gives Front. Triangles that are not drawn get
            // a facing too, because isSilhouette compares both sides of an edge.
            facings_[triangle] = clockwise != mirrored ? Facing::Front : Facing::Back;
            if (isDrawn(facings_[triangle])) frame.triangle(first + corners[0], first + corners[1], first + corners[2]);
        }
        frame.commit(projector_.state(texture(), material_.blend == Blend::Solid));
        addFringes(mirrored);
        if (material_.edgeWidth > 0) addEdgeLines();
    }

private:
    struct Lighting {
        glm::mat3 normalToWorld;
        Vec3 light;
        Vec3 eye;
        Vec3 halfway;
    };

    const Texture* texture() const { return material_.texture.get(); }
    bool hasNormals() const { return mesh_.normals.size() == mesh_.positions.size(); }
    bool looksUp(std::size_t vertex) const { return !hasNormals() || mesh_.normals[vertex].y > UPWARD; }
    bool isDrawn(Facing facing) const { return facing == Facing::Front || material_.doubleSided; }

    Lighting lightingOf() const {
        const Vec3 eye = projector_.towardsCamera(model_[3]);
        const Vec3 light = projector_.towardsLight();
        // The inverse transpose keeps normals upright on a surface scaled unevenly: with x
        // doubled, the normal (1, 1, 0) becomes (0.5, 1, 0), still square to the slope (2, -1, 0).
        // The eye is taken once, from the mesh's origin, and serves all its vertices.
        return {glm::transpose(glm::inverse(glm::mat3(model_))), light, eye, glm::normalize(light + eye)};
    }

    Color surfaceColor(std::size_t vertex, Vec2 uv) const {
        // The gradient follows the mesh's own coordinates, so texture scale and offset do not move
        // it.
        Color color =
            tint_ * (material_.bottomColor ? mix(*material_.bottomColor, material_.color, uv.y) : material_.color);
        if (vertex < mesh_.colors.size()) color = color * mesh_.colors[vertex];
        return looksUp(vertex) ? color : color * material_.sideTint;
    }

    /// Lights the colour and returns the shine that is left to add to a texture.
    float shade(Color& color, Vec3 localNormal, const Lighting& lighting) const {
        const Vec3 normal = glm::normalize(lighting.normalToWorld * localNormal);
        // The light reaches past the edge of the lit side: a face square to it, with a dot product
        // of 0, still gets about 0.27.
        const float diffuse = glm::smoothstep(-0.5F, 0.95F, glm::dot(normal, lighting.light));
        // Emission fills the part that the light leaves dark: diffuse 0.2 with emission 0.5 gives
        // 0.2 + 0.8 * 0.5 = 0.6.
        color = color * mix(SHADE, FULL_LIGHT, diffuse + (1 - diffuse) * material_.emission);

        const float mirroring = glm::dot(normal, lighting.halfway);
        const float grazing = 1 - clamp01(glm::dot(normal, lighting.eye));
        // The threshold also keeps negative values from std::pow, which yields no number for them
        // when the exponent is fractional.
        const float highlight = mirroring > 0.5F ? std::pow(mirroring, material_.shininess) : 0;
        const float shine = material_.specular * highlight + material_.rim * grazing * grazing * grazing;
        if (texture() != nullptr) return shine;
        color = {color.r + shine, color.g + shine, color.b + shine, color.a};
        return 0;
    }

    /// Holds for corners behind the camera too.
    bool isClockwise(const std::uint32_t* corners) const {
        const Vec4& a = vertices_[corners[0]].position;
        const Vec4& b = vertices_[corners[1]].position;
        const Vec4& c = vertices_[corners[2]].position;
        const Vec3 u(b.x - a.x, b.y - a.y, b.w - a.w);
        const Vec3 v(c.x - a.x, c.y - a.y, c.w - a.w);
        // The determinant of the three corners' x, y and w. Its sign gives the winding without a
        // division by w, which would flip it for a corner behind the camera. Corners (0, 0), (0,
        // 1), (1, 1) with w = 1 give -1, clockwise.
        return a.x * (u.y * v.z - u.z * v.y) + a.y * (u.z * v.x - u.x * v.z) + a.w * (u.x * v.y - u.y * v.x) < 0;
    }

    bool isSilhouette(const Mesh::Edge& edge) const {
        // OPEN is no index into the facings, so it must be tested first.
        return edge.neighbour == Mesh::Edge::OPEN || facings_[edge.neighbour] != facings_[edge.triangle];
    }

    Vertex liftedVertex(std::uint32_t index, float share) const {
        Vertex vertex = vertices_[index];
        vertex.position = projector_.lifted(vertex.position, share);
        return vertex;
    }

    void addFringes(bool mirrored) {
        for (const Mesh::Edge& edge : mesh_.outline().edges) {
            const Facing facing = facings_[edge.triangle];
            // Only one of the two faces at a crease may spill over the other.
            if (!isDrawn(facing) || !(isSilhouette(edge) || (edge.crease && edge.triangle < edge.neighbour))) continue;
            // Undoes the step from winding to facing in addTriangles. Swapping the ends of a
            // triangle seen anticlockwise keeps its inside on the right of the stroke, so the
            // fringe always falls on the same side.
            const bool clockwise = (facing == Facing::Front) != mirrored;
            projector_.addStroke({liftedVertex(clockwise ? edge.a : edge.b, Projector::DECAL_LIFT),
                                  liftedVertex(clockwise ? edge.b : edge.a, Projector::DECAL_LIFT), texture()});
        }
    }

    bool isLined(const Mesh::Edge& edge) const {
        const bool border = edge.crease || edge.neighbour == Mesh::Edge::OPEN;
        // Of an edge listed for two triangles, this takes the one whose own vertex looks up. The
        // rim of a box's top is thus lined once, by the top and not by the sides.
        return material_.edgeWidth > 0 && border && (material_.edgeAllFaces || looksUp(edge.a));
    }

    void addEdgeLines() {
        const Vec4 color =
            premultiplied(material_.edgeColor.withAlpha(material_.edgeColor.a * material_.color.a * tint_.a),
                          material_.blend == Blend::Additive);
        for (const Mesh::Edge& edge : mesh_.outline().edges) {
            if (!isLined(edge)) continue;
            const bool open = edge.neighbour == Mesh::Edge::OPEN;
            // A line stays as long as either of its two faces is drawn.
            if (!isDrawn(facings_[edge.triangle]) && (open || !isDrawn(facings_[edge.neighbour]))) continue;
            // With all faces lined both listings would pass, so the lower triangle draws it. OPEN
            // is the largest value, so open edges pass too.
            if (material_.edgeAllFaces && edge.triangle > edge.neighbour) continue;
            Stroke line{liftedVertex(edge.a, EDGE_LIFT), liftedVertex(edge.b, EDGE_LIFT), nullptr, 0,
                        material_.edgeWidth};
            // Only the colour is replaced; the line keeps the fade of the vertices that it joins.
            line.from.color = line.to.color = color;
            projector_.addStroke(line);
        }
    }

    Projector& projector_;
    const Mesh& mesh_;
    const Material& material_;
    const Mat4& model_;
    Color tint_;
    std::vector<Vertex>& vertices_ = state<Scratch>().vertices;
    std::vector<Facing>& facings_ = state<Scratch>().facings;
};

}  // namespace

void drawMesh(Projector& projector, const Mesh& mesh, const Material& material, const Mat4& model, Color tint) {
    const Mesh::Outline& outline = mesh.outline();
    // The longest axis decides, so that the sphere still encloses a mesh scaled unevenly: scales
    // 1, 2 and 3 triple the radius.
    const float scale = std::max({glm::length(model[0]), glm::length(model[1]), glm::length(model[2])});
    // A clear top colour is not enough when there is a bottom colour, which may still show.
    const bool clear = tint.a <= 0 || (material.color.a <= 0 && !material.bottomColor);
    if (clear || scale == 0 || !projector.sees(model * Vec4(outline.centre, 1), outline.radius * scale, material.fade))
        return;

    MeshDrawing drawing(projector, mesh, material, model, tint);
    drawing.projectVertices();
    mesh.topology == Mesh::Topology::Lines ? drawing.addLines() : drawing.addTriangles();
}

}  // namespace vrillo
