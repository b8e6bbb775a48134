/*
 * Builds the first theme from generated meshes, two sets of cubes and a director. The halo and the
 * cube particles hang on the ball's parent, the tunnel and the cube field on the scene root.
 * Materials from lightOf start with the same distance fade, which single effects then adjust. The
 * hoops and the halo react to jumps by themselves, while the director receives the line group and
 * the particles to show or destroy.
 */
#include <array>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "gameplay/ball/player.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/visuals/backdrops/cube_field.h"
#include "gameplay/visuals/backdrops/followers.h"
#include "gameplay/visuals/themes/sky_tint.h"
#include "gameplay/visuals/themes/theme_directors.h"
#include "gameplay/visuals/themes/theme_scenes.h"

namespace vrillo {
namespace {

constexpr Color ICE = Color::hex(0xCFE4FF);
/// All scenery is gone before the distance at which the risen camera would see it.
constexpr DistanceFade SCENERY_FADE{12, 78};
constexpr int SCENERY_ORDER = -10;

/// One wall for each lane.
constexpr int TUNNEL_WALLS = 8;
constexpr float TUNNEL_RADIUS = 7.5F;
constexpr float HOOP_SPACING = 10;
constexpr int HOOP_COUNT = 9;

// Step 0 points along positive y and the steps turn towards positive x: with 8 steps, step 2 gives
// (radius, 0, z). Steps may be fractions.
Vec3 around(float step, int steps, float radius, float z) {
    const float angle = 2 * PI * step / static_cast<float>(steps);
    return {radius * std::sin(angle), radius * std::cos(angle), z};
}

// The half step puts the corners at 22.5 degrees, 67.5 degrees and so on, so that a flat wall, not
// an edge, is centred at the top and the bottom.
Vec3 tunnelCorner(int corner, float z) {
    return around(static_cast<float>(corner) + 0.5F, TUNNEL_WALLS, TUNNEL_RADIUS, z);
}

MaterialRef lightOf(Color color, float lineWidth = 2) {
    MaterialRef material = Material::unlit(color, Blend::Additive);
    material->lineWidth = lineWidth;
    material->fade = SCENERY_FADE;
    material->doubleSided = true;
    return material;
}

/// Joins vertices that were added in rows of this length.
void joinRows(Mesh& mesh, std::uint32_t first, std::uint32_t length) {
    // Runs to the end of the mesh, so it must be called right after one shape's rows are added and
    // before the next shape's. The last row starts no quads, as no row follows it.
    for (std::uint32_t i = first; i + length < mesh.positions.size(); ++i) {
        // The last vertex of a row has no neighbour to its side. With first 45 and length 5, i =
        // 49 is skipped; a quad from there would tie the end of one row to the start of the next.
        if ((i - first + 1) % length == 0) continue;
        mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + length, i + 1, i + length + 1, i + length});
    }
}

MeshRef makeRails() {
    auto mesh = std::make_shared<Mesh>();
    mesh->topology = Mesh::Topology::Lines;
    for (int corner = 0; corner < TUNNEL_WALLS; ++corner) {
        for (const float z : {-5.0F, SCENERY_FADE.end}) {
            mesh->indices.push_back(mesh->positions.size());
            mesh->positions.push_back(tunnelCorner(corner, z));
        }
    }
    return mesh;
}

/// Neon octagons: a bright core between two soft flanks.
MeshRef makeHoops() {
    // x scales the radius and y is the alpha: the core at radius 7.5 has alpha 1, the edges at
    // about 7.16 and 7.84 have 0.
    constexpr std::array<Vec2, 5> PROFILE{{{0.955F, 0}, {0.991F, 0.22F}, {1, 1}, {1.009F, 0.22F}, {1.045F, 0}}};
    auto mesh = std::make_shared<Mesh>();
    for (int hoop = 0; hoop < HOOP_COUNT; ++hoop) {
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        // Goes one past the last corner, so that a repeated row closes the ring: 9 rows of 5
        // vertices for each hoop.
        for (int corner = 0; corner <= TUNNEL_WALLS; ++corner) {
            for (const Vec2 stop : PROFILE) {
                mesh->positions.push_back(tunnelCorner(corner, HOOP_SPACING * static_cast<float>(hoop)) *
                                          Vec3(stop.x, stop.x, 1));
                mesh->colors.push_back(WHITE.withAlpha(stop.y));
            }
        }
        joinRows(*mesh, first, PROFILE.size());
    }
    return mesh;
}

/// A disc of radius 1 that fades from its middle. As geometry it costs far less than a sprite of its size.
MeshRef makeHalo() {
    constexpr int SPOKES = 24;
    constexpr int BANDS = 8;
    auto mesh = std::make_shared<Mesh>();
    for (int spoke = 0; spoke <= SPOKES; ++spoke) {
        for (int band = 0; band <= BANDS; ++band) {
            const float radius = static_cast<float>(band) / BANDS;
            // The extra spoke closes the disc, and the modulo gives it exactly the positions of
            // spoke 0, so rounding can't leave a seam.
            mesh->positions.push_back(around(static_cast<float>(spoke % SPOKES), SPOKES, radius, 0));
            mesh->colors.push_back(WHITE.withAlpha(std::pow(1 - radius, 2.5F)));
        }
    }
    joinRows(*mesh, 0, BANDS + 1);
    return mesh;
}

/// Brightens its mesh for a moment at each jump.
class JumpFlash : public Component {
public:
    void onStart() override {
        const auto light = sibling<MeshRenderer>();
        // The resting alpha is read once, so it must be set before the start, as addLight does.
        // Each flash scales that value and not the current one, so quick jumps don't add up. Hoops
        // that rest at 0.6 go to 1.02 on a perfect jump and to 0.78 on another.
        EventManager::AddListener<PlayerJumpingEvent>(this, [this, light, rest = light->color.a](const auto& jump) {
            tween().killAll();
            light->color.a = rest * (jump.isPerfect ? 1.7F : 1.3F);
            tween().fade(light, rest, 0.45F);
        });
    }
};

Object addLight(Object parent, const char* name, const MeshRef& mesh, const MaterialRef& material, float alpha) {
    const Object object = parent->addChild(name);
    const auto renderer = object->add<MeshRenderer>(mesh, material);
    renderer->color.a = alpha;
    renderer->sortingOrder = SCENERY_ORDER;
    return object;
}

Object addTunnel(Object root, Object rigParent, GameManager& run) {
    const Object group = root->addChild("Background Lines");
    // The run keeps the rails' material. The hoops need their own, because SkyTint overwrites its
    // material's colour every late frame and would recolour the rails too.
    run.bgLineMat = lightOf(ICE, 3);
    addLight(group, "Rails", makeRails(), run.bgLineMat, 0.22F)->add<BackgroundLine>(rigParent);
    const MaterialRef neon = lightOf(ICE);
    const Object hoops = addLight(group, "Hoops", makeHoops(), neon, 0.6F);
    hoops->add<SkyTint>(neon, 0.2F);
    hoops->add<BackgroundLine>(rigParent, HOOP_SPACING);
    hoops->add<JumpFlash>();
    return group;
}

void addTunnelEnd(Object rigParent) {
    const MaterialRef light = lightOf(ICE);
    // The halo sits at 40, where the shared fade from 12 to 78 would dim it.
    light->fade = {};
    const Object halo = addLight(rigParent, "Tunnel End", makeHalo(), light, 0.62F);
    halo->add<SkyTint>(light, 0.45F);
    halo->setLocalZ(40);
    halo->setLocalScale(15);
    halo->add<JumpFlash>();
}

Handle<ParticleSystem> addCubeParticles(Object rigParent) {
    // The faces stay faint at 0.12, and the edge alpha of 5 makes up for that: 5 * 0.12 = 0.6.
    const MaterialRef glass = lightOf(ICE.withAlpha(0.12F));
    glass->doubleSided = false;
    glass->edgeAllFaces = true;
    glass->edgeWidth = 0.03F;
    // The lines' alpha is multiplied by the faces'.
    glass->edgeColor = ICE.withAlpha(5);

    const Object emitter = rigParent->addChild("Cube Particles");
    emitter->setLocalZ(48);
    emitter->setLocalEuler({90, 0, 0});
    const auto cubes = emitter->add<ParticleSystem>(ParticleSettings{.rate = 2.5F,
                                                                     .prewarm = true,
                                                                     .shape = ParticleSettings::Shape::Ring,
                                                                     .radius = 6,
                                                                     .lifetime = 7,
                                                                     .speed = {0.1F, 0.7F},
                                                                     .size = {0.3F, 0.85F},
                                                                     .spin = {25, 90},
                                                                     .gravity = {0, 0, -1.2F},
                                                                     .fadeIn = 0.15F,
                                                                     .fadeOut = 0.15F,
                                                                     .mesh = Mesh::box(),
                                                                     .material = glass});
    cubes->sortingOrder = SCENERY_ORDER;
    return cubes;
}

void addCubeField(Object root, Object rigParent) {
    const auto field = root->addChild("Cube Field")->add<GalaxyBackGround2>();
    field->PlayerParent = rigParent;
    field->cubeGroup = field->object();
    // The mesh and the material are made once, with the closure, so the cubes it builds share
    // them.
    field->platformPrefab = [bar = Mesh::box({1.3F, 1.3F, 7}), light = lightOf(ICE.withAlpha(0.5F))](Object cube) {
        cube->add<MeshRenderer>(bar, light)->sortingOrder = SCENERY_ORDER;
        cube->add<BoxCollider>()->blocksRays = false;
        cube->add<BgCubeScript>();
    };
}

}  // namespace

void addTheme1(Object root, GameManager& run) {
    const Object rigParent = run.player->object()->parent();
    addTunnelEnd(rigParent);
    addCubeField(root, rigParent);
    // The director's onCreate uses the colours, the line group and the particles, so these must be
    // assigned before it runs.
    const auto director = root->addChild("Theme")->add<Theme1Director>();
    director->colors = colorsOf(Themes::Theme1);
    director->bgLineGroup = addTunnel(root, rigParent, run);
    director->cubeParticle = addCubeParticles(rigParent);
}

}  // namespace vrillo
