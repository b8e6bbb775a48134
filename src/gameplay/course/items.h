#pragma once

#include "engine/scene/scenes.h"

namespace vrillo {

class GameManager;

/// Whether this is the ball's collider, the only one that pick-ups and banners react to.
bool isBall(Object collider);

/// A pick-up: a trigger whose first child is its model and whose second is the particle system of its collection.
/// Each platform keeps its own, hidden while it carries none.
class Item : public Component {
public:
    void onTriggerEnter(Object other) override;

    /// Shows it afresh on its platform, `offsetZ` from the platform's middle.
    void putAt(float offsetZ);
    /// Keeps the model hidden while its platform flies in.
    void showAfter(float seconds);

protected:
    virtual void reportTo(GameManager& run) = 0;

private:
    bool collected_ = false;
};

class ItemDiamond : public Item {
    void reportTo(GameManager& run) override;
};

class ItemCheckPoint : public Item {
public:
    int noteIndex = 0;

private:
    void reportTo(GameManager& run) override;
};

/// Puts pick-ups on platforms.
class ItemManager : public Component {
public:
    Template itemCheckFrefab;
    Template itemDiamondFrefab;

    /// Gives a new platform the pick-ups that it may carry, so that placing one later makes nothing.
    void equip(Object platform) const;
    /// Hides the pick-ups of a platform that is laid again.
    static void takeBack(Object platform);

    void addNewItemDiamond(Object platform) const;
    /// `offsetZ` counts from the middle of the platform.
    void addNewItemCheckPoint(Object platform, int noteIndex, float offsetZ) const;
};

}  // namespace vrillo
