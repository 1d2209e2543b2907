#pragma once

#include "platform/content/Values.h"
#include "platform/scene/Component.h"

/// The one list of a class's authored fields and of the methods that content may call. It serves loading, cloning,
/// saving and checking; a field that is not on it is run-time state and starts fresh in a clone.
///
/// The header declares `static void Describe(Fields<Drip>& fields);`, and the .cpp file says:
///
///     void Drip::Describe(Fields<Drip>& fields) {
///         fields.Base<Hazard>().Add("slowdown", &Drip::slowdown).Method("Dry", &Drip::Dry);
///     }
///     REGISTER_TYPE(Drip);
///
/// A class that adds no field or method needs no `Describe`. A struct used only inside fields needs no registering.
template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& type) : _type(type) {}

    /// Inherits what a base class declares. `Component` and `Asset` go without saying.
    template <class B>
    Fields& Base() {
        _type.base = &TypeOf<B>();
        _type.toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
        return *this;
    }

    /// See `Values` for what a field can hold. The target of a handle must be a complete type here.
    template <class V, class Owner>
    Fields& Add(const char* name, V Owner::*member) {
        const auto locate = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
        _type.fields.push_back({name, &Values::TYPE<V>, locate});
        return *this;
    }

    /// Lets buttons, animation events and conversations call a method; one that returns a `Routine` is run. A name may
    /// be declared again for an overload: the first whose parameters fit the arguments is taken.
    template <class Result, class Owner, class... Params>
    Fields& Method(const char* name, Result (Owner::*method)(Params...)) {
        return AddMethod<Params...>(name, method);
    }
    template <class Result, class Owner, class... Params>
    Fields& Method(const char* name, Result (Owner::*method)(Params...) const) {
        return AddMethod<Params...>(name, method);
    }
    template <class Result, class... Params>
    Fields& Method(const char* name, Result (*function)(Params...)) {
        return AddMethod<Params...>(name, [function](T&, Params... params) { function(params...); });
    }

private:
    template <class... Params, class Callable>
    Fields& AddMethod(const char* name, Callable callable) {
        const auto invoke = [callable](Entity& target, std::span<void* const> arguments) {
            Invoke<std::remove_cvref_t<Params>...>(static_cast<T&>(target), callable, arguments,
                                                   std::index_sequence_for<Params...>{});
        };
        _type.methods.push_back({name, {&Values::TYPE<std::remove_cvref_t<Params>>...}, invoke});
        return *this;
    }

    template <class... Params, class Callable, std::size_t... INDEX>
    static void Invoke(T& target, const Callable& callable, [[maybe_unused]] std::span<void* const> arguments,
                       std::index_sequence<INDEX...>) {
        if constexpr (std::same_as<std::invoke_result_t<Callable, T&, Params&...>, Routine>) {
            target.Run(std::invoke(callable, target, *static_cast<Params*>(arguments[INDEX])...));
        } else {
            std::invoke(callable, target, *static_cast<Params*>(arguments[INDEX])...);
        }
    }

    TypeInfo& _type;
};

namespace Types {

/// Runs the class's own `Describe`; one that it merely inherits makes that class its base.
template <class T, class Declarer>
void Describe(Fields<T>& fields, void (*describe)(Fields<Declarer>&)) {
    if constexpr (std::same_as<T, Declarer>) {
        describe(fields);
    } else {
        fields.template Base<Declarer>();
    }
}

template <class T>
TypeInfo Build() {
    TypeInfo type;
    type.name = NameOf(typeid(T));
    type.id = &typeid(T);
    type.isComponent = std::derived_from<T, Component>;
    if constexpr (std::default_initializable<T> && std::derived_from<T, Entity>) {
        type.createEntity = []() -> std::unique_ptr<Entity> { return std::make_unique<T>(); };
    } else if constexpr (std::default_initializable<T>) {
        type.createValue = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    Fields<T> fields(type);
    if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) fields.template Base<Component>();
    if constexpr (Values::Described<T>) Describe(fields, &T::Describe);
    return type;
}

}  // namespace Types

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = Types::Build<T>();
    return type;
}

#define REGISTER_TYPE_JOIN(a, b) a##b
#define REGISTER_TYPE_NAME(line) REGISTER_TYPE_JOIN(registeredType, line)
/// Makes a component, asset or record type known to content, clones and saves, under its own qualified name.
#define REGISTER_TYPE(Type) \
    [[maybe_unused]] static const bool REGISTER_TYPE_NAME(__COUNTER__) = ::Types::Register(&::TypeOf<Type>)
