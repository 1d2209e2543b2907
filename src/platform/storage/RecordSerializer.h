#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/storage/NodeBytes.h"

/// Turns a dictionary of records into bytes and back, each record keeping its concrete type.
///
/// `Base` is the records' common base class, with a virtual destructor. Every record class has a default constructor,
/// declares its fields and its base in `Describe`, and is registered with `REGISTER_TYPE`. A field that the bytes lack
/// keeps its default, so a later version of the game may add one.
namespace RecordSerializer {

template <class Base>
using Records = std::map<std::string, std::shared_ptr<Base>>;

/// The untyped halves of the two operations below.
Node StoreRecord(const std::type_info& type, const void* record);
Records<void> LoadRecords(std::span<const std::uint8_t> bytes, const std::type_info& base);

template <class Base>
Bytes Serialize(const Records<Base>& records) {
    std::vector<Node::Entry> entries;
    for (const auto& [key, pointer] : records) {
        const Base& record = *pointer;
        entries.push_back({key, StoreRecord(typeid(record), dynamic_cast<const void*>(&record))});
    }
    return NodeBytes::Encode(Node::Map(std::move(entries)));
}

/// No bytes give no records. Throws `DamagedDataError` for anything that `Serialize` could not have written.
template <class Base>
Records<Base> Deserialize(std::span<const std::uint8_t> bytes) {
    Records<Base> records;
    for (const auto& [key, record] : LoadRecords(bytes, typeid(Base))) {
        records[key] = std::static_pointer_cast<Base>(record);
    }
    return records;
}

}  // namespace RecordSerializer
