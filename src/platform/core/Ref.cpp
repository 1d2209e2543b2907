/*
 * Keeps the table through which handles find living entities. An entity takes a slot and a fresh
 * serial when constructed, and a handle resolves only while the slot still carries that serial. A
 * reused slot therefore does not revive old handles.
 */
#include "platform/core/Ref.h"

#include "platform/content/TypeInfo.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"

namespace {
constinit std::vector<std::uint32_t> freeSlots;
constinit std::uint32_t lastSerial = 0;
}  // namespace

constinit std::vector<Entity::Slot> Entity::_slots;

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    // Counting up first makes the first serial 1, as Resolve takes 0 for no entity.
    _id = {freeSlots.back(), ++lastSerial};
    freeSlots.pop_back();
    _slots[_id.slot] = {this, _id.serial};
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
    // After an early Retire the destructor comes here again; without this test the slot would be
    // listed as free twice and shared by two entities.
    if (!Resolve(_id)) return;
    _slots[_id.slot] = {};
    freeSlots.push_back(_id.slot);
}

std::string Entity::Path() const { return Types::NameOf(typeid(*this)); }

void RefBase::ThrowEmpty(const std::type_info& pointerType) {
    std::string type = Types::NameOf(pointerType);
    type.pop_back();
    throw EmptyHandleError(fmt::format("used an empty handle to a {}", type));
}

void ReportAbandoned(const Entity* owner, const std::exception& failure) {
    Log::Error("{}: {}", owner ? owner->Path() : "(gone)", failure.what());
}
