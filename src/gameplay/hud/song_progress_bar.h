#pragma once

#include "engine/scene/component.h"
#include "music/notes/song_model.h"

namespace vrillo {

/// The bar that follows the song, with a star for each checkpoint. Its children count their x from its left end.
class SongProgressBar : public Component {
public:
    /// The track and its fill reach this far beyond the knob's way at each end.
    static constexpr float OVERHANG = 13;

    void placeStars(const SongModel::Track& track);
    /// Exactly 0 and 1 are shown at once; the knob slides to anything between.
    void setValue(float percent);
    void lightStar(int index);
    void dimStars();
    void hideStars();

    Object knob() const { return object()->find("Handler"); }
    /// From 0 to 2.
    Object star(int index) const { return object()->find("CheckPoint")->child(index); }

    void onCreate() override;

private:
    float barWidth() const { return object()->find("Bg")->width(); }
};

}  // namespace vrillo
