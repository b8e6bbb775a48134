/*
 * Paints the parts of the sky as meshes whose shading sits in their vertices, apart from the star
 * sprites. Motion is worked out afresh from the clock at each draw, so no animation state is kept
 * between frames. The dusk bands and mountains read the colours of other graphics while drawing,
 * and thus follow a colour blend without being told of it.
 */
#include "gameplay/visuals/sky/sky_graphics.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/brush.h"

namespace vrillo {
namespace {

constexpr Color NIGHT = Color::hex(0x0E0538);
constexpr float HAZE_AT_THE_EDGE = 0.8F;
constexpr float HAZE_FALLOFF = 9;

/// Wrapped, so that a float keeps its precision however long the game runs.
float skyTime() {
    return static_cast<float>(std::fmod(Time::unscaledNow(), 36000.0));
}

float share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// Covers the rectangle with a grid of vertices whose colours come from their spots, as fractions of it.
template <class ColorAt>
void fillSmoothly(DrawList& list, const Rect& rect, glm::ivec2 cells, bool opaque, const ColorAt& colorAt) {
    const Brush brush(list, rect, WHITE);
    Frame& frame = list.frame();
    const Frame::Index first = frame.nextIndex();
    // Both loops include the last edge, so 14 by 26 cells take 15 by 27 vertices.
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const Vec2 spot(share(column, cells.x), share(row, cells.y));
            Vertex vertex = brush(rect.min + rect.size() * spot, Vec2(0));
            // The list's alpha scales the premultiplied colour as a whole, so a fading fill
            // doesn't change its hue.
            vertex.color = premultiplied(colorAt(spot)) * list.alpha;
            frame.add(vertex);
        }
    }
    frame.grid(first, cells.x + 1);
    auto batch = brush.state();
    // An opaque fill skips blending, except while the list itself is partly transparent.
    batch.blend = !opaque || list.alpha < 1;
    frame.commit(batch);
}

/// From 0 to 1: winding bands of cloud.
float cloudAt(Vec2 p, float time) {
    const float bend = std::sin(p.y * 3.1F + time * 0.11F) + 0.6F * std::sin(p.x * 5.3F - p.y * 2.2F - time * 0.07F);
    const float band = 0.5F + 0.5F * std::sin(p.x * 3.4F - p.y * 4.1F + bend * 1.1F + time * 0.05F);
    // The squared band lies between 0 and 1 and the factor between 0.3 and 1, so the product stays
    // in range. Squaring widens the dark gaps between the clouds.
    return band * band * (0.65F + 0.35F * std::sin(p.x * 4.7F + p.y * 6.1F + bend));
}

/// The part of a disc around the origin between two heights, with smooth edges.
void addSlice(Frame& frame, const Brush& brush, float radius, float low, float high) {
    const float pixel = brush.meanPixel();
    // Turns heights into angles on the rim, so half the radius becomes 30 degrees. Both heights
    // must lie within the radius, or the arcsine is undefined.
    const float from = std::asin(low / radius);
    const float to = std::asin(high / radius);
    const int steps = 1 + static_cast<int>((to - from) * 16);
    // A slice thinner than a pixel gets fainter instead: a quarter of a pixel gives a coverage of
    // 0.25.
    const float thinness = clamp01((high - low) / pixel);
    // Adds four vertices from left to right. The outer two lie a pixel beyond the rim with no
    // coverage, which smooths the sides.
    const auto addRow = [&](float angle, float shift, float coverage) {
        const Vec2 ray(std::cos(angle), std::sin(angle));
        const Vec2 inner = ray * radius + Vec2(0, shift);
        const Vec2 outer = inner + ray * pixel;
        brush.add({-outer.x, outer.y}, 0);
        brush.add({-inner.x, inner.y}, coverage);
        brush.add(inner, coverage);
        brush.add(outer, 0);
    };
    const Frame::Index first = frame.nextIndex();
    // This row and the one after the loop lie a pixel outside the slice with no coverage, and
    // smooth its lower and upper edges.
    addRow(from, -pixel, 0);
    for (int i = 0; i <= steps; ++i) addRow(from + (to - from) * share(i, steps), 0, thinness);
    addRow(to, pixel, 0);
    frame.grid(first, 4);
}

/// Heights at even steps across the screen, as fractions of the tallest.
using Ridge = std::array<float, 25>;
constexpr Ridge FAR_RIDGE{0.7F, 0.9F, 0.72F, 1,    0.78F, 0.52F, 0.6F, 0.33F, 0.14F, 0,    0,     0,    0,
                          0,    0.0F, 0,     0.2F, 0.42F, 0.35F, 0.7F, 0.88F, 0.66F, 0.8F, 0.96F, 0.74F};
constexpr Ridge NEAR_RIDGE{0.62F, 0.4F, 0.52F, 0.3F, 0.4F, 0.2F,  0.1F, 0,     0,     0,    0,     0,   0,
                           0,     0,    0,     0,    0.0F, 0.16F, 0.3F, 0.22F, 0.48F, 0.6F, 0.38F, 0.5F};

void drawRidge(DrawList& list, const Rect& rect, const Ridge& heights, const Paint& fill, Color rim) {
    std::array<Vec2, std::tuple_size_v<Ridge>> crest{};
    const Brush brush(list, rect, fill);
    const Frame::Index first = list.frame().nextIndex();
    for (std::size_t i = 0; i < crest.size(); ++i) {
        crest[i] = rect.min + rect.size() * Vec2(share(static_cast<int>(i), crest.size() - 1), heights[i]);
        // Each height gives a pair, the crest and the point below it on the bottom edge, so the
        // grid is two vertices wide.
        brush.add(crest[i]);
        brush.add({crest[i].x, rect.min.y});
    }
    list.frame().grid(first, 2);
    // The fill is committed before the rim line, which has to lie on top of it.
    brush.commit();
    list.polyline(crest, 3, Paint::vertical(rim, rim.withAlpha(0.25F)));
}

}  // namespace

void NebulaSky::draw(DrawList& list, const DrawState& state) {
    const float time = skyTime();
    // Scales the height to the width, so the clouds keep their shape on tall screens.
    const float aspect = state.rect.size().y / state.rect.size().x;
    // The clouds are the lower colour turned towards blue, so they suit every pair.
    const Color cloud = mix(colors.bottom, {colors.bottom.g, colors.bottom.r * 0.3F, colors.bottom.b + 0.35F}, 0.6F);
    fillSmoothly(list, state.rect, {14, 26}, true, [&](Vec2 spot) {
        // Rises a little faster than a straight gradient but keeps its ends: 0 stays 0, 0.5
        // becomes 0.575 and 1 stays 1.
        const Color base = mix(colors.bottom, colors.top, spot.y * (1.3F - 0.3F * spot.y));
        const float density = cloudAt({spot.x, spot.y * aspect}, time) * 0.26F;
        return Color{base.r + cloud.r * density, base.g + cloud.g * density, base.b + cloud.b * density};
    });
}

void DuskBand::draw(DrawList& list, const DrawState& state) {
    // The fade goes into the list and the colours below are made opaque, so `fillSmoothly` blends
    // only while the band is partly transparent.
    list.alpha *= color.a;
    // Without a neighbour the haze is the band's own colour and changes nothing.
    const Color haze = (neighbour ? neighbour->color : color).withAlpha(1);
    fillSmoothly(list, state.rect, {1, 24}, true, [&](Vec2 spot) {
        // 1 on the bright edge and 0 on the far one, whichever way the band darkens.
        const float near = darkens_ == Towards::Up ? 1 - spot.y : spot.y;
        // The high power keeps the haze close to the edge: halfway across, 0.5 to the ninth is
        // about 0.002.
        const Color own = mix(color.withAlpha(1), haze, HAZE_AT_THE_EDGE * std::pow(near, HAZE_FALLOFF));
        return mix(own, NIGHT, depth_ * (1 - near * near));
    });
}

StarDust::StarDust() : Graphic(WHITE), sprite_(Sprites::glow()) {
    constexpr int COUNT = 90;
    // A fixed seed puts the stars in the same places each time.
    RandomStream random(7);
    for (int i = 0; i < COUNT; ++i) {
        specks_.push_back({{random.value(), random.value()}, random.range(3.5F, 8.0F), random.range(0.0F, 2 * PI)});
    }
}

void StarDust::draw(DrawList& list, const DrawState& state) {
    const float time = skyTime();
    for (const Speck& speck : specks_) {
        const Vec2 centre = state.rect.min + state.rect.size() * speck.spot;
        // The phase also sets the speed, so the stars don't twinkle in step. Brightness varies
        // between 0.4 and 1.
        const float twinkle = 0.7F + 0.3F * std::sin(time * (0.5F + speck.phase / 4) + speck.phase);
        const Color light = color.withAlpha(twinkle * (0.3F + 0.6F * speck.spot.y));
        list.sprite(sprite_, {centre - speck.radius, centre + speck.radius}, light);
    }
}

void SunDisc::draw(DrawList& list, const DrawState& state) {
    constexpr int SLITS = 5;
    constexpr float HIGHEST_SLIT = 0.68F;
    constexpr float WIDEST_SLIT = 0.09F;
    constexpr float SLITS_A_SECOND = 0.35F;
    const float radius = state.rect.size().x / 2;
    const Brush brush(list, {{-radius, 0}, Vec2(radius)}, Paint::vertical(color, bottom_));
    const float sunk = glm::fract(skyTime() * SLITS_A_SECOND);
    float top = 1;
    // Draws the slices between the slits from the top down. With `sunk` 0, slit 1 lies at 0.544
    // and has a width of 0.018, so the next slice starts at 0.526. As `sunk` nears 1, each slit
    // reaches the place and width of the one below, so the wrap back to 0 shows no jump. The first
    // slit opens from a width of 0.
    for (int slit = 0; slit <= SLITS; ++slit) {
        const float depth = (static_cast<float>(slit) + sunk) / SLITS;
        const float height = HIGHEST_SLIT * (1 - depth);
        addSlice(list.frame(), brush, radius, height * radius, top * radius);
        top = height - WIDEST_SLIT * depth;
    }
    brush.commit();
}

void Mountains::draw(DrawList& list, const DrawState& state) {
    // The alpha of these graphics is animated by their own fades, so it is replaced to keep the
    // ridges solid.
    const Color sky = sky_->color.withAlpha(1);
    const Color ground = ground_->color.withAlpha(1);
    const Color rim = mix(sky, WHITE, 0.45F);
    drawRidge(list, state.rect, FAR_RIDGE, Paint::vertical(mix(sky, ground, 0.7F), mix(sky, ground, 0.3F)),
              rim.withAlpha(0.6F));
    // Drawn second, so that it covers the foot of the far ridge.
    drawRidge(list, state.rect, NEAR_RIDGE, Paint::vertical(ground, mix(sky, ground, 0.7F)), rim);
}

}  // namespace vrillo
