/*
 * Builds the object tree of a run and links its parts. The ball, the camera and the recycling
 * plate hang under one parent that moves forward, so their distances to each other hold while the
 * course stands still. The course and its templates are set up on the GameManager, and then the
 * manager, the player and the HUD receive handles to each other. The theme comes last, when those
 * links are in place. registerRunScenes() has to run before anything is loaded by the names it
 * adds.
 */
#include "gameplay/run/run_scene.h"

#include "core/settings/scene_helper.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "gameplay/ball/input_touch.h"
#include "gameplay/ball/move_forward.h"
#include "gameplay/ball/player.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/course/endless_check_point.h"
#include "gameplay/course/items.h"
#include "gameplay/hud/canvas_manager.h"
#include "gameplay/hud/combo_director.h"
#include "gameplay/hud/hud_scene.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "gameplay/visuals/ball_templates.h"
#include "gameplay/visuals/item_templates.h"
#include "gameplay/visuals/platform_templates.h"
#include "gameplay/visuals/sky/gradient_controller.h"
#include "gameplay/visuals/themes/theme_scenes.h"

namespace vrillo {
namespace {

constexpr float CAMERA_DISTANCE = 10;
constexpr float CAMERA_PITCH = 6;
constexpr float START_PLATFORM_LENGTH = 9;
/// A take-off from the start platform counts as one from the first lead-in.
constexpr int START_PLATFORM_NUMBER = 2;
/// In the sphere's own units.
constexpr float BALL_RADIUS = 0.375F;
/// What has fallen this far behind the ball is out of the camera's sight.
constexpr float RECYCLING_DISTANCE = 7;
// A thin upright plate across the path, wide and high enough to meet platforms that lie far to the
// side or below.
constexpr Vec3 RECYCLING_SIZE{80, 80, 0.2F};

/// Gives the rig that the appearance effects move.
Object addCamera(Object rigParent) {
    // The offset and the tilt sit on the inner object. An effect can move the rig and bring it
    // back to zero without knowing them.
    const Object cameraRig = rigParent->addChild("Camera Rig");
    const Object camera = cameraRig->addChild("Main Camera");
    camera->setLocalPosition({0, 0, -CAMERA_DISTANCE});
    camera->setLocalEuler({CAMERA_PITCH, 0, 0});
    camera->add<Camera>();
    return cameraRig;
}

void addDestroyer(Object rigParent) {
    const Object destroyer = rigParent->addChild("Destroyer");
    // Negative z is behind the ball, as for the camera.
    destroyer->setLocalZ(-RECYCLING_DISTANCE);
    destroyer->add<Trigger>(RECYCLING_SIZE);
    destroyer->add<Destroyer>();
}

// Player sits on the rig, and the sphere and the shadow are its children. The shadow is built here
// at once, while the trail is handed over as a template for the player to build from.
Handle<Player> addBall(Object rigParent) {
    const Object rig = rigParent->addChild("Player");
    const auto player = rig->add<Player>();
    player->sphere = rig->addChild("Sphere");
    player->sphere->add<SphereCollider>(BALL_RADIUS);
    player->shadow = instantiate(buildBallShadow, rig, "Shadow");
    player->ballTrailPrefab = buildBallTrail;
    return player;
}

void addCourse(Object root, GameManager& run) {
    const auto items = run.object()->add<ItemManager>();
    items->itemCheckFrefab = buildCheckPointItem;
    items->itemDiamondFrefab = buildDiamondItem;
    // Wraps a template so that each platform built from it is also equipped with pick-ups. The
    // wrapper keeps its own copy of the item manager's handle and of the template, because it is
    // called long after this function has returned.
    const auto withPickUps = [items](Template platform) -> Template {
        return [items, platform = std::move(platform)](Object root) {
            platform(root);
            items->equip(root);
        };
    };

    Course& course = run.course;
    course.listPlatform.prefab = withPickUps(buildPlatform);
    course.listRapidPlatform.prefab = withPickUps(buildRapidPlatform);
    // Built from the bare template, so the start platform is not equipped with pick-ups.
    course.firstPlatform = instantiate(buildPlatform, root, "CubeStart")->get<AnimationCube>();
    course.firstPlatform->number = START_PLATFORM_NUMBER;
    course.firstPlatform->setLength(START_PLATFORM_LENGTH);
    course.completionPoint = instantiate(buildFinishBanner, root, "CompletionPoint")->get<EndlessCheckPoint>();
    // The banner exists from the start but stays hidden until it is activated.
    course.completionPoint->object()->setActive(false);
}

void addTheme(Object root, GameManager& run, Themes theme) {
    // The sky and the ball go by this, also when the scene was opened by its name.
    GameSystem::currentTheme() = theme;
    // The background has to be created before the next line asks for the controller's instance.
    GradientController::createGradientBackground();
    // The order counts: the normal material comes first and the rapid one second.
    GradientController::instance()->listPlatformMaterial = {platformMaterials().normal, platformMaterials().rapid};
    theme == Themes::Theme1 ? addTheme1(root, run) : addTheme2(root, run);
}

}  // namespace

void buildRunScene(Object root, Themes theme) {
    // Taps are read before the ball moves on, so each is judged by the picture that the player saw.
    const Object input = root->addChild("InputTouch");
    input->tag = "InputTouch";
    const auto inputTouch = input->add<InputTouch>();

    const Object rigParent = root->addChild("PlayerParent");
    rigParent->add<MoveForward>();
    const auto player = addBall(rigParent);
    const Object cameraRig = addCamera(rigParent);
    addDestroyer(rigParent);
    // The HUD is built before the GameManager, so neither can be given the other while it is being
    // built; the links follow below.
    const auto hud = instantiate(buildHud, root, "Canvas")->get<CanvasManager>();

    const auto run = root->addChild("GameManager")->add<GameManager>();
    addCourse(root, *run);
    run->player = hud->player = player;
    run->inputTouch = inputTouch;
    run->canvasManager = player->canvasManager = hud;
    // The combo director and the canvas are components on the same object as the CanvasManager.
    run->comboDirector = hud->sibling<ComboDirector>();
    run->mainCam = cameraRig;
    run->cameraMenu = hud->sibling<Canvas>();
    player->gameManager = hud->gameManager = run;
    addTheme(root, *run, theme);
}

void registerRunScenes() {
    // Each scene name fixes its theme, so loading by name is enough to choose one.
    Scenes::add(SceneHelper::SN_INGAME_THEME1, [](Object root) { buildRunScene(root, Themes::Theme1); });
    Scenes::add(SceneHelper::SN_INGAME_THEME2, [](Object root) { buildRunScene(root, Themes::Theme2); });
    Resources::add("ComboHolder 2", buildPerfectMark);
    // TutorialSchedule asks for its overlays by this exact name.
    Resources::add("Tutorial", buildTutorial);
    registerBallModels();
}

}  // namespace vrillo
