#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace vrillo {

/// A box that is turned and scaled with its object.
struct OrientedBox {
    Vec3 centre{0};
    Vec3 halfSize{0};
    glm::mat3 axes{1};
};

/// What colliders and triggers share: a box in the object's own space, and where it stood a frame ago.
class Volume : public Component {
public:
    Vec3 centre{0};
    Vec3 size{1};

    OrientedBox worldBox() const;

    void onEnable() override;
    void onDisable() override;

protected:
    enum class Kind : std::uint8_t { Box, Sphere, Trigger };

    Volume(Kind kind, Vec3 volumeSize, Vec3 volumeCentre) : centre(volumeCentre), size(volumeSize), kind_(kind) {}

private:
    friend class PhysicsWorld;

    Kind kind_;
    OrientedBox box_;
    std::optional<Vec3> previousCentre_;
};

/// Sets off triggers and stops rays.
class BoxCollider : public Volume {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 boxCentre = Vec3(0)) : Volume(Kind::Box, boxSize, boxCentre) {}

    bool blocksRays = true;
};

/// Sets off triggers; rays pass through it.
class SphereCollider : public Volume {
public:
    explicit SphereCollider(float radius = 0.5F) : Volume(Kind::Sphere, Vec3(2 * radius), Vec3(0)) {}
};

/// Reports the colliders that enter and leave it, through `onTriggerEnter` and `onTriggerExit`. The whole way that
/// both went in a frame counts, so nothing is too fast for it. A collider that is switched off leaves unreported.
class Trigger : public Volume {
public:
    explicit Trigger(Vec3 boxSize = Vec3(1), Vec3 boxCentre = Vec3(0)) : Volume(Kind::Trigger, boxSize, boxCentre) {}
};

struct Ray {
    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction{0, 0, 1};
    float length = 0;
};

struct RayHit {
    Object object;
    Vec3 point{0};
    float distance = 0;
};

namespace Physics {

/// The nearest hit, against the boxes as they stand now.
std::optional<RayHit> raycast(const Ray& ray);
/// Nearest first.
std::vector<RayHit> raycastAll(const Ray& ray);

/// Says that this object and its children were put somewhere else, and did not travel there through what lies between.
/// Not needed for one that was activated in this frame.
void teleported(Object object);

/// The engine's: makes the trigger calls of this frame, in the order in which the contacts came.
void step();

}  // namespace Physics

}  // namespace vrillo
