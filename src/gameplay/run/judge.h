#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace vrillo {

class AnimationCube;
class GameManager;

/// Judges take-offs and landings, and counts what the ball collects.
class Judge : public Component {
public:
    explicit Judge(GameManager& run);

    void onPlayerJump(int direction);
    /// Whether a platform is under the ball.
    bool onPlayerJumpDone();

    void onGetItemDimond();
    void onGetCheckPointItem(int noteIndex);
    void onFinishReached(Object banner);

    /// Whether the checkpoint of this note has counted in this run.
    bool hasCollected(int noteIndex) const;
    void forgetCheckpoints() { collected_.clear(); }

private:
    enum class Part { Body, BodyOrHead };

    Handle<AnimationCube> platformUnderBall(Part accepted) const;
    bool judgeSongTakeOff(int direction);
    bool judgeEndlessTakeOff();
    void countCombo(bool perfect);
    void onComboChange(int combo);
    void recolourBackgroundLines();

    GameManager& run_;
    std::vector<int> collected_;
    RandomStream lineColours_ = Random::newStream();
};

}  // namespace vrillo
