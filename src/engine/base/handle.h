#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace vrillo {

/// Names one tracked thing for as long as it lives, and nothing afterwards. Main thread only.
struct LifeId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool alive() const { return generation != 0 && generations[index] == generation; }
    bool operator==(const LifeId&) const = default;

    /// The current generation of each slot. Never reset, so an id left over from an earlier game stays dead.
    static const std::uint32_t* generations;
};

/// Base of whatever can be held in a `Handle` or be an `Owner`. A copy is a new thing with a life of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked& /*other*/) : Tracked() {}
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked();

    LifeId lifeId() const { return id_; }

private:
    LifeId id_;
};

[[noreturn]] void throwDeadHandle(const std::type_info& handleType);

/// A checked reference: it turns false when its target is gone, and using it then throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    /// A part of a tracked thing, such as an interface that it implements.
    Handle(T* target, LifeId id) : target_(target), id_(id) {}

    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Handle(U* target)
        : target_(target), id_(target != nullptr ? target->lifeId() : LifeId{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : target_(other.get()), id_(other.lifeId()) {}

    T* get() const { return id_.alive() ? target_ : nullptr; }
    T* operator->() const {
        if (!id_.alive()) throwDeadHandle(typeid(Handle));
        return target_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return id_.alive(); }
    bool operator==(const Handle& other) const { return id_ == other.id_; }
    bool operator==(std::nullptr_t) const { return !id_.alive(); }
    LifeId lifeId() const { return id_; }

    /// The same thing as another type; empty when it is not one.
    template <class U>
    Handle<U> as() const {
        U* cast = dynamic_cast<U*>(get());
        return cast != nullptr ? Handle<U>(cast, id_) : Handle<U>();
    }

private:
    T* target_ = nullptr;
    LifeId id_;
};

template <class T>
Handle(T*) -> Handle<T>;

/// The thing with which a tween, routine, subscription or callback ends.
class Owner {
public:
    Owner(const Tracked* tracked) : id_(tracked->lifeId()) {}
    template <class T>
    Owner(const Handle<T>& handle) : id_(handle.lifeId()) {}

    /// Lives as long as the running game: for callbacks that capture nothing shorter-lived.
    static Owner game();

    bool alive() const { return id_.alive(); }
    bool operator==(const Owner&) const = default;

private:
    LifeId id_;
};

class Component;
class SceneObject;
using Object = Handle<SceneObject>;

}  // namespace vrillo
