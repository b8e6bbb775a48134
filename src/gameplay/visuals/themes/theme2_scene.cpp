/*
 * Builds the second theme: a grid seen by its own camera, a rain of dust streaks, a trail for the
 * ball and the director that drives them. GridMoving and GroundGrid share the grid's material, and
 * the scrolling passes between them through its texture offset. addTheme2 gives the director
 * handles to the grid, the rain and the trail, which it later pauses, retunes, shows or destroys.
 * The ball and the main camera must exist beforehand.
 */
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "gameplay/ball/player.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/visuals/backdrops/followers.h"
#include "gameplay/visuals/backdrops/grid.h"
#include "gameplay/visuals/ball_templates.h"
#include "gameplay/visuals/themes/sky_tint.h"
#include "gameplay/visuals/themes/theme_directors.h"
#include "gameplay/visuals/themes/theme_scenes.h"

namespace vrillo {
namespace {

constexpr int GROUND_LAYER = 8;
constexpr int GRID_CELLS = 48;
/// In cells, like all of the ground.
constexpr float GROUND_DEPTH = 1.9F;
constexpr float CELLS_A_SECOND = 2;

/// Shows the scrolling of a grid's material, which lines have no texture for, by sliding the grid within one cell.
class GroundGrid : public Component {
public:
    explicit GroundGrid(MaterialRef material) : material_(std::move(material)) {}

    // An offset of 2.3 puts the grid at -0.3. Whole cells can be dropped because the lines repeat
    // with each cell, so the jump from almost -1 back to 0 doesn't show.
    void onLateFrame() override { object()->setLocalZ(-glm::fract(material_->textureOffset.y)); }

private:
    MaterialRef material_;
};

/// The ground has a camera of its own, which neither travels nor turns with the ball.
Handle<GridMoving> addGround(Object root, Camera& mainCamera) {
    const Object ground = root->addChild("Ground");
    ground->layer = GROUND_LAYER;
    // The two masks split the scene by bit 8: the main camera loses the ground's layer, and the
    // ground camera draws nothing else. Without this the ground would be drawn twice.
    mainCamera.cullingMask &= ~(1U << GROUND_LAYER);

    const Object eye = ground->addChild("Ground Camera");
    eye->tag = "GroundCam";
    eye->setLocalRotation(mainCamera.object()->localRotation());
    eye->add<Camera>(mainCamera.order - 1)->cullingMask = 1U << GROUND_LAYER;
    eye->addChild("SkylineMark")->setWorldPosition({0, 0, GRID_CELLS});

    const MaterialRef neon = Material::unlit(CLEAR, Blend::Transparent);
    neon->lineWidth = 3;
    // The lines are gone at 46, short of the grid's 48 cells, so its far edge stays hidden even
    // when the grid has slid back by almost a cell.
    neon->fade = {0, GRID_CELLS - 2};
    const Object grid = ground->addChild("Grid");
    grid->setLocalPosition({0.5F - GRID_CELLS / 2.0F, -GROUND_DEPTH, 0});
    grid->add<MeshRenderer>(nullptr, neon)->color.a = 0.75F;
    grid->add<SkyTint>(neon, 0.15F);
    grid->add<GridMesh>(GRID_CELLS);
    grid->add<GroundGrid>(neon);
    const auto mover = grid->add<GridMoving>();
    mover->material = neon;
    mover->speed = {0, CELLS_A_SECOND};
    return mover;
}

/// Streaks scattered around the run axis and clear of the course, each with a bright head.
MeshRef makeDustCloud() {
    constexpr int STREAKS = 26;
    // The fixed seed gives the same cloud on every run.
    RandomStream random(3);
    auto mesh = std::make_shared<Mesh>();
    mesh->topology = Mesh::Topology::Lines;
    for (int i = 0; i < STREAKS; ++i) {
        const float angle = random.range(0.0F, 2 * PI);
        const Vec3 head(Vec2(std::sin(angle), std::cos(angle)) * random.range(5.0F, 11.0F),
                        random.range(-14.0F, 14.0F));
        // The first pass adds the head at alpha 0.9, the second the tail 1.5 to 4 units behind it
        // at alpha 0, so each streak fades out along its line. The index is taken before its
        // vertex is added and so names that vertex.
        for (const float behind : {0.0F, random.range(1.5F, 4.0F)}) {
            mesh->indices.push_back(mesh->positions.size());
            mesh->positions.push_back(head + Vec3(0, 0, behind));
            mesh->colors.push_back(Color::hex(0xFFE6D0, behind == 0 ? 0.9F : 0));
        }
    }
    return mesh;
}

Handle<ParticleSystem> addDustRain(Object root, Object rigParent) {
    const MaterialRef light = Material::unlit(WHITE, Blend::Additive);
    light->lineWidth = 4;
    light->fade = {15, 65};
    const Object emitter = root->addChild("Dust Rain");
    emitter->setLocalZ(55);
    emitter->add<BackgroundLine>(rigParent);
    // A cloud travels 12 * 6 = 72 units, from 55 to -17, and so passes the origin before it ends.
    // At the calm rate of 0.3 about two clouds are out at once.
    const auto rain = emitter->add<ParticleSystem>(ParticleSettings{.rate = Theme2Director::CALM_DUST_RATE,
                                                                    .prewarm = true,
                                                                    .worldSpace = false,
                                                                    .shape = ParticleSettings::Shape::Box,
                                                                    .box = {3, 3, 0},
                                                                    .direction = {0, 0, -1},
                                                                    .lifetime = 6,
                                                                    .speed = 12,
                                                                    .size = {0.9F, 1.3F},
                                                                    .fadeIn = 0.1F,
                                                                    .fadeOut = 0,
                                                                    .mesh = makeDustCloud(),
                                                                    .material = light});
    rain->sortingOrder = -10;
    return rain;
}

}  // namespace

void addTheme2(Object root, GameManager& run) {
    const auto grid = addGround(root, *run.mainCam->getInChildren<Camera>());
    const auto director = root->addChild("Theme")->add<Theme2Director>();
    director->colors = colorsOf(Themes::Theme2);
    director->player = run.player;
    director->grid = grid;
    director->dustRain = addDustRain(root, run.player->object()->parent());
    // Built under the ball's sphere and hidden until a streak of perfect jumps. The director
    // clones it under the same parent, so it must be assigned before the director's onCreate runs.
    director->liveBallTrail = instantiate(buildLiveBallTrail, run.player->sphere, "Live Trail");
    director->liveBallTrail->setActive(false);
}

}  // namespace vrillo
