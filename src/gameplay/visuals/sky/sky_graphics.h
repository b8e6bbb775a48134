#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "gameplay/visuals/color_packs.h"

namespace vrillo {

/// A vertical gradient with slowly drifting clouds of light. The clouds are vertex colours, so they cost no pixels.
class NebulaSky : public Graphic {
public:
    explicit NebulaSky(SkyBackground initial) : Graphic(WHITE), colors(initial) {}

    SkyBackground colors;

    void draw(DrawList& list, const DrawState& state) override;
};

/// Has its colour along the top or the bottom edge and darkens to night away from it.
class DuskBand : public Graphic {
public:
    /// `depth` is how dark the far edge gets, from 0 to 1.
    DuskBand(Towards darkens, float depth) : Graphic(CLEAR), darkens_(darkens), depth_(depth) {}

    /// Its colour lies as a haze on this band's bright edge, so that the two meet softly.
    Handle<Graphic> neighbour;

    void draw(DrawList& list, const DrawState& state) override;

private:
    Towards darkens_;
    float depth_;
};

/// Countless faint, twinkling stars.
class StarDust : public Graphic {
public:
    StarDust();

    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Speck {
        /// A fraction of the rectangle.
        Vec2 spot;
        float radius;
        float phase;
    };

    Sprite sprite_;
    std::vector<Speck> specks_;
};

/// A disc that shades from `color` down to another, cut by slits that sink and widen towards its middle.
class SunDisc : public Graphic {
public:
    SunDisc(Color top, Color bottom) : Graphic(top), bottom_(bottom) {}

    void draw(DrawList& list, const DrawState& state) override;

private:
    Color bottom_;
};

/// Ridges that stand on the bottom of the rectangle and leave its middle free. They take their colours from two other
/// graphics.
class Mountains : public Graphic {
public:
    Mountains(Handle<Graphic> sky, Handle<Graphic> ground) : Graphic(WHITE), sky_(sky), ground_(ground) {}

    void draw(DrawList& list, const DrawState& state) override;

private:
    Handle<Graphic> sky_;
    Handle<Graphic> ground_;
};

}  // namespace vrillo
