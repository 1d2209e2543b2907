#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// Anything that a `Ref` can point at and that can listen to an `Event`: scene objects, components, assets, tweens.
class Entity {
public:
    /// Names an entity for as long as it lives. Serials are never reused.
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t serial = 0;
    };

    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Where to find this entity, for log lines.
    virtual std::string Path() const;
    /// True from `Destroy` until the frame ends and the entity is released.
    bool IsDestroyed() const { return _destroyed; }
    Id Identity() const { return _id; }
    /// Changes whenever the entity is switched off, which ends the listening tied to an activation.
    std::uint32_t Activation() const { return _activation; }

    static Entity* Resolve(Id id) {
        return id.serial != 0 && _slots[id.slot].serial == id.serial ? _slots[id.slot].entity : nullptr;
    }

protected:
    /// Empties every handle to this entity ahead of its deletion.
    void Retire();
    void MarkDestroyed() { _destroyed = true; }
    void EndActivation() { ++_activation; }

private:
    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t serial = 0;
    };
    static std::vector<Slot> _slots;

    Id _id;
    std::uint32_t _activation = 1;
    bool _destroyed = false;
};

/// Thrown when an empty handle is used. The hook, handler or routine that did it is abandoned and an error logged.
class EmptyHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The part of a handle that does not depend on its type.
class RefBase {
public:
    explicit operator bool() const { return Target() != nullptr; }
    Entity* Target() const { return Entity::Resolve(_id); }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.Target() == b.Target(); }
    friend bool operator==(const RefBase& a, const Entity* b) { return a.Target() == b; }
    /// Orders by age, so that maps keyed by handles are walked in the same order in every run.
    friend bool operator<(const RefBase& a, const RefBase& b) { return a._id.serial < b._id.serial; }

protected:
    friend class CloneMap;
    [[noreturn]] static void ThrowEmpty(const std::type_info& pointerType);

    void* _pointer = nullptr;
    Entity::Id _id;
};

/// The one handle type. It owns nothing, and tests as none once its target is gone. `T` may be an interface, and need
/// only be declared until the handle is made from a pointer, converted or followed.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) {
        if (!target) return;
        _pointer = const_cast<std::remove_const_t<T>*>(static_cast<T*>(target));
        _id = EntityOf(*target).Identity();
    }

    template <class U>
    requires(!std::derived_from<U, RefBase> && std::convertible_to<U*, T*>) Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when the handle is empty. Keep the pointer no longer than the present call.
    T* Get() const { return Target() ? static_cast<T*>(_pointer) : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Target()) ThrowEmpty(typeid(T*));
        return static_cast<T*>(_pointer);
    }

    /// The same target as another of its types, or none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

private:
    template <class U>
    static const Entity& EntityOf(const U& target) {
        if constexpr (std::derived_from<U, Entity>) {
            return target;
        } else {
            return dynamic_cast<const Entity&>(target);
        }
    }
};
