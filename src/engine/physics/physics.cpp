/*
 * Finds the colliders that pass through triggers and the boxes that a ray meets, both by clipping
 * a segment against a box. Volumes enter the shared PhysicsWorld when enabled and leave it when
 * disabled. A step first settles the boxes of all volumes, then sweeps each trigger against each
 * collider from last frame's centres to the present ones, and keeps the centres for the next step.
 * The contacts are queued during the sweeps, then sorted by moment and reported.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/base/state.h"

namespace vrillo {
namespace {

/// Contacts, and pairs that overlap, that fit without growing; a frame rarely has more than a couple.
constexpr std::size_t CONTACTS_ROOM = 16;

/// The stretch of a segment that lies in a box, as fractions of the segment.
struct Crossing {
    // These defaults confine the result to the segment: a start inside the box leaves `in` at 0,
    // an end inside leaves `out` at 1.
    float in = 0;
    float out = 1;
};

/// The box is centred on the origin and not turned.
std::optional<Crossing> cross(Vec3 start, Vec3 travel, Vec3 halfSize) {
    Crossing crossing;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these two faces, the segment is between them all the way or misses the box;
        // dividing would fail.
        if (travel[axis] == 0) {
            if (std::abs(start[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        // With start -3, travel 4 and half size 1, low is 0.5 and high is 1: it enters halfway and
        // ends on the far face. Negative travel swaps the two, hence the min and max below.
        const float low = (-halfSize[axis] - start[axis]) / travel[axis];
        const float high = (halfSize[axis] - start[axis]) / travel[axis];
        crossing.in = std::max(crossing.in, std::min(low, high));
        crossing.out = std::min(crossing.out, std::max(low, high));
    }
    return crossing.in <= crossing.out ? std::optional(crossing) : std::nullopt;
}

void tell(Object receiver, Object other, bool entering) {
    // A handler may change the components, so the size and the element are fetched anew in each
    // round.
    for (std::size_t i = 0; i < receiver->components().size(); ++i) {
        Component& component = *receiver->components()[i];
        if (!component.isRunning()) continue;
        runContained([&] { entering ? component.onTriggerEnter(other) : component.onTriggerExit(other); });
    }
}

}  // namespace

class PhysicsWorld {
public:
    PhysicsWorld() {
        inside_.reserve(CONTACTS_ROOM);
        contacts_.reserve(CONTACTS_ROOM);
    }

    void add(Volume& volume) {
        // It may have moved while it was off. With no previous centre, its first sweep tests only
        // the place where it stands.
        volume.previousCentre_.reset();
        listOf(volume).push_back(&volume);
    }

    void remove(Volume& volume) {
        std::erase(listOf(volume), &volume);
        // The pairs hold plain pointers, so they must go along with the volume. No exit is queued
        // for them.
        std::erase_if(inside_, [&volume](const Pair& pair) { return pair.first == &volume || pair.second == &volume; });
    }

    static void forgetPath(Volume& volume) { volume.previousCentre_.reset(); }

    template <class Visitor>
    void castRay(const Ray& ray, Visitor visit) const {
        for (const Volume* collider : colliders_) {
            // The kind must be tested before the cast, which is valid for a BoxCollider alone.
            if (collider->kind_ != Volume::Kind::Box || !static_cast<const BoxCollider*>(collider)->blocksRays)
                continue;
            // Worked out anew, since `box_` dates from the last step and the object may have moved
            // since.
            const OrientedBox box = collider->worldBox();
            // A vector times a matrix uses the transpose, which undoes a rotation. This brings the
            // ray into the box's own axes, as cross() requires.
            const auto crossing =
                cross((ray.origin - box.centre) * box.axes, ray.direction * ray.length * box.axes, box.halfSize);
            if (!crossing) continue;
            // A ray that starts inside a box hits it at distance 0.
            const float distance = crossing->in * ray.length;
            visit(RayHit{collider->object(), ray.origin + ray.direction * distance, distance});
        }
    }

    void step() {
        if (triggers_.empty() && colliders_.empty()) return;
        for (auto* list : {&triggers_, &colliders_}) {
            for (Volume* volume : *list) volume->box_ = volume->worldBox();
        }
        for (Volume* trigger : triggers_) {
            for (Volume* collider : colliders_) sweep(*trigger, *collider);
        }
        // Must wait until all sweeps are over, as each volume's old centre serves many pairs.
        for (auto* list : {&triggers_, &colliders_}) {
            for (Volume* volume : *list) volume->previousCentre_ = volume->box_.centre;
        }
        // Comes last because handlers may enable or disable volumes, which alters the lists walked
        // above.
        report();
    }

private:
    using Pair = std::pair<const Volume*, const Volume*>;

    struct Contact {
        // The fraction of the frame at which it happened, from 0 to 1.
        float moment;
        // Breaks ties between equal moments in the order of discovery, since std::sort alone does
        // not keep it.
        std::size_t serial;
        Handle<Volume> trigger;
        Handle<Volume> collider;
        bool entering;
    };

    std::vector<Volume*>& listOf(const Volume& volume) {
        return volume.kind_ == Volume::Kind::Trigger ? triggers_ : colliders_;
    }

    /// How far the collider reaches from its centre along each axis of the trigger.
    static Vec3 reach(const Volume& collider, const glm::mat3& triggerAxes) {
        const OrientedBox& box = collider.box_;
        // A sphere reaches equally far in all directions; under uneven scale the largest half size
        // counts.
        if (collider.kind_ == Volume::Kind::Sphere)
            return Vec3(std::max({box.halfSize.x, box.halfSize.y, box.halfSize.z}));
        Vec3 total(0);
        // Adds up what each half edge covers along the trigger's axes. A cube of half size 1,
        // turned by 45 degrees about z, reaches about 1.41 along x and y.
        for (int axis = 0; axis < 3; ++axis) total += glm::abs(box.axes[axis] * triggerAxes) * box.halfSize[axis];
        return total;
    }

    void sweep(Volume& trigger, Volume& collider) {
        const OrientedBox& box = trigger.box_;
        // The trigger is treated as still, and the collider as a point that moves against a box
        // grown by its reach. Both ends use the trigger's present axes, so turning does not count
        // as travel.
        const Vec3 end = (collider.box_.centre - box.centre) * box.axes;
        const bool travelled = trigger.previousCentre_ && collider.previousCentre_;
        const Vec3 start = travelled ? (*collider.previousCentre_ - *trigger.previousCentre_) * box.axes : end;
        const auto crossing = cross(start, end - start, box.halfSize + reach(collider, box.axes));

        const Pair pair{&trigger, &collider};
        const bool wasInside = std::find(inside_.begin(), inside_.end(), pair) != inside_.end();
        // `out` reaches 1 only if the path ends inside.
        const bool isInside = crossing && crossing->out >= 1;
        // One that left in the last frame can still graze the surface at the start of this one.
        const bool entered = !wasInside && crossing && (isInside || crossing->in > 0);
        if (entered) contacts_.push_back({crossing->in, contacts_.size(), &trigger, &collider, true});
        // A collider that goes from -3 to 3 past a grown half size of 1 enters at 1/3 and leaves
        // at 2/3. Both contacts are queued, and the pair is not added to `inside_`.
        if ((wasInside || entered) && !isInside) {
            // No crossing means the whole path lies outside, as after a teleport, so the exit
            // counts from the start of the frame.
            contacts_.push_back({crossing ? crossing->out : 0, contacts_.size(), &trigger, &collider, false});
        }
        if (isInside && !wasInside) inside_.push_back(pair);
        if (wasInside && !isInside) std::erase(inside_, pair);
    }

    void report() {
        std::sort(contacts_.begin(), contacts_.end(), [](const Contact& a, const Contact& b) {
            return std::pair(a.moment, a.serial) < std::pair(b.moment, b.serial);
        });
        for (const Contact& contact : contacts_) {
            // A handler called for an earlier contact may have switched one of them off.
            if (!contact.trigger->isRunning() || !contact.collider->isRunning()) continue;
            tell(contact.trigger->object(), contact.collider->object(), contact.entering);
            tell(contact.collider->object(), contact.trigger->object(), contact.entering);
        }
        contacts_.clear();
    }

    std::vector<Volume*> colliders_;
    std::vector<Volume*> triggers_;
    std::vector<Pair> inside_;
    std::vector<Contact> contacts_;
};

OrientedBox Volume::worldBox() const {
    const SceneObject& owner = *object();
    // A mirrored object has a negative scale, but cross() needs half sizes that are not negative.
    return {owner.toWorld(centre), glm::abs(size * owner.worldScale()) * 0.5F, glm::mat3_cast(owner.worldRotation())};
}

void Volume::onEnable() {
    state<PhysicsWorld>().add(*this);
}

void Volume::onDisable() {
    state<PhysicsWorld>().remove(*this);
}

std::optional<RayHit> Physics::raycast(const Ray& ray) {
    std::optional<RayHit> nearest;
    state<PhysicsWorld>().castRay(ray, [&nearest](const RayHit& hit) {
        // Of equal distances the first stays, which matches the stable order of raycastAll().
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<RayHit> Physics::raycastAll(const Ray& ray) {
    std::vector<RayHit> hits;
    state<PhysicsWorld>().castRay(ray, [&hits](const RayHit& hit) { hits.push_back(hit); });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

void Physics::teleported(Object object) {
    for (const auto& volume : object->getAll<Volume>()) PhysicsWorld::forgetPath(*volume);
}

void Physics::step() {
    state<PhysicsWorld>().step();
}

}  // namespace vrillo
