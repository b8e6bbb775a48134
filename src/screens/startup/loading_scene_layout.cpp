/*
 * Builds the start-up screen: a sky with scattered stars, the animated logo, the words and the
 * progress bar. The game system is added first and the LoadingScene component last, which is then
 * handed the bar to fill and the words to fade in. The logo needs nothing from that component, as
 * the end of one hop starts the next.
 */
#include "core/app/game_system.h"
#include "core/ui/kit/kit.h"
#include "engine/base/random.h"
#include "screens/startup/loading_scene.h"

namespace vrillo {
namespace {

constexpr Vec2 EMBLEM_CENTRE{0, 330};

/// The ball hops from platform to platform as the ring turns beneath it.
class HoppingLogo : public Component {
public:
    HoppingLogo(Object ring, Object ball) : ring_(ring), ball_(ball) {}

    void onStart() override { hop(); }

private:
    static constexpr float HOP_SECONDS = 0.5F;
    static constexpr float HOP_HEIGHT = 150;
    static constexpr float PLATFORM_DEGREES = 45;

    // Both tweens last HOP_SECONDS, so a landing falls together with the end of a turn. The ball
    // jumps to its own position and stays in place, while the ring turns by 45 degrees: eight
    // hops, or 4 seconds, make a full circle.
    void hop() {
        tween().jump(ball_, ball_->localPosition(), HOP_HEIGHT, 1, HOP_SECONDS);
        tween().rotateBy(ring_, {0, 0, -PLATFORM_DEGREES}, HOP_SECONDS).ease(Ease::InOutCubic).onComplete([this] {
            hop();
        });
    }

    Object ring_;
    Object ball_;
};

void addStars(Object sky) {
    constexpr int STARS = 60;
    // The fixed seed gives the same sky at each start.
    RandomStream random(7);
    for (int i = 0; i < STARS; ++i) {
        // An offset from the centre as a share of the sky's size, so a draw of -0.5 lies on an
        // edge.
        const Vec2 spot = Vec2{random.range(-0.5F, 0.5F), random.range(-0.5F, 0.5F)} * sky->size();
        const Vec2 size(random.range(3.0F, 7.0F));
        sky->addChild("Star", Place::centre(size, spot))->add<Shape>(WHITE.withAlpha(random.range(0.2F, 0.7F)), ROUND);
    }
}

Object addPicture(Object parent, std::string name, std::string_view sprite, const Placement& place) {
    return parent->addChild(std::move(name), place)->add<Image>(sprite)->object();
}

void addLogo(Object screen) {
    Kit::glow(screen, "Glow", Palette::PINK.withAlpha(0.4F), Place::centre(Vec2(1050), EMBLEM_CENTRE));
    const Object emblem = screen->addChild("Emblem", Place::centre(Vec2(600), EMBLEM_CENTRE));
    const Object ring = addPicture(emblem, "Ring", "logo/ring", Place::fill());
    // A sibling of the ring and not its child, so the turning ring does not carry it along.
    const Object ball = addPicture(emblem, "Ball", "logo/ball", Place::centre(Vec2(176), {0, -126}));
    emblem->add<HoppingLogo>(ring, ball);
    addPicture(screen, "Wordmark", "logo/wordmark", Place::centre({760, 260}, {0, -160}));
}

}  // namespace

void buildLoadingScene(Object root) {
    addGameSystem(root);

    const Object screen = Kit::screen(root, "LoadingScene");
    const ShapeStyle sky{.color = Palette::SKY_TOP, .gradient = Gradient{Palette::SKY_BOTTOM, Towards::Down}};
    addStars(Kit::shape(screen, "Sky", sky, Place::fill())->object());
    addLogo(screen);
    const Object words = screen->addChild("Words", Place::fill());
    Kit::label(words, "Tagline", "tagline"_phrase,
               Type::ROW.sized(48).weighted(FontWeight::Medium).colored(Palette::QUIET),
               Place::centre({900, 70}, {0, -350}));
    Kit::label(words, "Status", "loading"_phrase, Type::DETAIL, Place::bottom(50, 190));

    const auto loading = screen->add<LoadingScene>();
    loading->LoadingBar = Kit::progressBar(screen, "LoadingBar", Place::at(Align::Bottom, {0, 270}, {620, 24}));
    // Starts invisible until loadLocalData fades it in. The bar hangs on the screen itself, so
    // this does not hide it.
    loading->words = words->add<CanvasGroup>(0.0F);
}

}  // namespace vrillo
