/*
 * Builds backdrop components one at a time and checks the meshes, colours, positions and
 * complaints they produce. Each test goes through make, which configures a component, runs one
 * step and hands it back; the checks then read its mesh, its place or the captured picture.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/visuals/backdrops/followers.h"
#include "gameplay/visuals/backdrops/gradient_background.h"
#include "gameplay/visuals/backdrops/grid.h"
#include "support/complaints.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

class BackdropsTest : public GameTest {
protected:
    /// Makes an object with this component, whose fields are set before its first call.
    template <class T>
    Handle<T> make(bool withCamera, const std::function<void(T&)>& setUp) {
        // The template holds setUp by reference, so it has to be used before make returns.
        const Template build = [&](Object root) {
            if (withCamera) root->add<Camera>();
            setUp(*root->add<T>());
        };
        const Handle<T> component = instantiate(build, Scenes::persistentRoot(), "Backdrop")->get<T>();
        step();
        // The handle is empty if the component did not outlast its first step, as happens below
        // for a level without colours.
        return component;
    }
};

TEST_F(BackdropsTest, TheGradientFillsTheViewAndFollowsTheCombo) {
    const auto gradient = make<GradientBackground>(true, [](auto& plane) {
        plane.colorsNomal = {{RED, BLUE}, {WHITE, WHITE}};
        plane.colorsCombo = {{GREEN, GREEN}};
    });
    const Picture picture = capture();
    EXPECT_GT(picture.at(10, 2).r, 0.95F);
    EXPECT_GT(picture.at(10, picture.height - 3).b, 0.95F);

    // Only one combo pair is set, so level 2 is past the end of the list and has to show the same
    // pair as level 1.
    for (const int level : {1, 2}) {
        gradient->onComboxChange(level);
        EXPECT_THAT(gradient->mesh->colors, Each(GREEN));
    }
    // Level 0 brings back the normal pair shown before the combo, not the white one that follows
    // it in the list.
    gradient->onComboxChange(0);
    EXPECT_THAT(gradient->mesh->colors, ElementsAre(RED, RED, BLUE, BLUE));
}

TEST_F(BackdropsTest, TheBandsTakeTheirEndColoursWithinASecond) {
    const auto bands = make<GradientBackground2>(true, [](auto& plane) {
        plane.m_colors.push_back({{RED, RED, RED, RED}, {RED, GREEN, BLUE, WHITE}});
    });
    wait(1);
    EXPECT_THAT(bands->mesh->colors, ElementsAre(RED, RED, GREEN, GREEN, BLUE, BLUE, WHITE, WHITE));
    // Each of the four colours has two vertices, so band k starts at vertex 2k and is made of the
    // triangles (2k, 2k + 1, 2k + 2) and (2k + 1, 2k + 3, 2k + 2). Band 1 is thus 2, 3, 4 and 3,
    // 5, 4.
    EXPECT_THAT(bands->mesh->indices, ElementsAre(0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4, 4, 5, 6, 5, 7, 6));
}

TEST_F(BackdropsTest, AGradientWithoutACameraOrColoursSaysSo) {
    const Complaints complaints;
    make<GradientBackground>(false, [](auto& plane) { plane.colorsNomal = {{RED, BLUE}}; });
    EXPECT_FALSE(make<GradientBackground2>(true, [](auto& plane) { plane.m_level = 2; }));
    EXPECT_THAT(complaints.lines, ElementsAre("Must attach GradientBackground script to the camera",
                                              "Not enough colors for level 2 on Backdrop"));
}

TEST_F(BackdropsTest, AGridHasNoClosingLines) {
    const auto renderer = make<MeshRenderer>(false, [](auto& lines) { lines.object()->template add<GridMesh>(3); });
    const auto& points = renderer->mesh->positions;
    // A grid of 3 has lines at 0, 1 and 2 in both directions: 6 lines of 2 points make 12. The
    // lines reach as far as 3, but none runs along it.
    ASSERT_EQ(points.size(), 12);
    EXPECT_THAT(std::span(points).last(4), ElementsAre(Vec3(2, 0, 0), Vec3(2, 0, 3), Vec3(0, 0, 2), Vec3(3, 0, 2)));
}

TEST_F(BackdropsTest, MoveAroundCirclesInTheGroundPlane) {
    const auto mover = make<MoveAround>(false, [](auto& circle) {
        circle.radius = 2;
        circle.rotateBySecond = 90;
    });
    wait(1);
    // At radius 2 and 90 degrees a second the object covers about 3.14 units a second, so the
    // tolerance of 0.1 allows for some 0.03 s.
    EXPECT_LT(glm::distance(mover->object()->localPosition(), Vec3(0, 0, 2)), 0.1F);
}

}  // namespace
}  // namespace vrillo
