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

/// How much of what this version does not know a reading lets by.
enum class Reading {
    /// Anything this version could not have written is damage.
    STRICT,
    /// As a later version may have written them: fields and kinds of record that this version does not know are
    /// passed over. A value that does not fit a known field is still damage.
    SKIPPING_UNKNOWN,
};

/// The untyped halves of the operations below. The loads throw `DamagedDataError`.
Node StoreRecord(const std::type_info& type, const void* record);
/// Null for a kind of record that the reading passes over.
std::shared_ptr<void> LoadRecord(const Node& stored, const std::type_info& base, Reading reading);
Records<void> LoadRecords(const Node& tree, const std::type_info& base, Reading reading);

template <class Base>
Bytes Serialize(const Records<Base>& records) {
    std::vector<Node::Entry> entries;
    for (const auto& [key, pointer] : records) {
        const Base& record = *pointer;
        entries.push_back({key, StoreRecord(typeid(record), dynamic_cast<const void*>(&record))});
    }
    return NodeBytes::Encode(Node::Map(std::move(entries)));
}

/// One record of a decoded tree, such as `tree["key"]`. Null when the reading passes its kind over.
template <class Base>
std::shared_ptr<Base> DeserializeRecord(const Node& stored, Reading reading) {
    return std::static_pointer_cast<Base>(LoadRecord(stored, typeid(Base), reading));
}

/// The records of a decoded tree, without those that the reading passes over.
template <class Base>
Records<Base> DeserializeTree(const Node& tree, Reading reading) {
    Records<Base> records;
    for (const auto& [key, record] : LoadRecords(tree, typeid(Base), reading)) {
        records[key] = std::static_pointer_cast<Base>(record);
    }
    return records;
}

/// No bytes give no records. Throws `DamagedDataError` for anything that `Serialize` could not have written.
template <class Base>
Records<Base> Deserialize(std::span<const std::uint8_t> bytes) {
    return bytes.empty() ? Records<Base>{} : DeserializeTree<Base>(NodeBytes::Decode(bytes), Reading::STRICT);
}

}  // namespace RecordSerializer
