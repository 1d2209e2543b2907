#include "platform/storage/RecordSerializer.h"

#include "platform/content/TypeInfo.h"

namespace RecordSerializer {
namespace {

/// What a record of no known kind or with an unknown field turns out to be: a save that this game cannot read.
template <class Load>
auto AsDamage(Load load) {
    try {
        return load();
    } catch (const ContentError& misfit) {
        throw DamagedDataError(misfit.what());
    }
}

/// The result owns the whole record and points at its `base` part; null for a kind of record that is passed over.
std::shared_ptr<void> Load(const Node& stored, const std::type_info& base, Reading reading) {
    const std::string& typeName = stored.Require("type").Text();
    const TypeInfo* type = Types::Find(typeName);
    if (!type || !type->createValue || !type->IsA(base)) {
        if (reading == Reading::SKIPPING_UNKNOWN) return nullptr;
        stored.Fail("\"" + typeName + "\" is no kind of record");
    }
    const std::shared_ptr<void> record = type->createValue();
    type->Load(record.get(), stored["fields"], {.skipsUnknownFields = reading == Reading::SKIPPING_UNKNOWN});
    return {record, type->CastTo(base, record.get())};
}

}  // namespace

Node StoreRecord(const std::type_info& type, const void* record) {
    const TypeInfo* registered = Types::Find(type);
    if (!registered || !registered->createValue) {
        throw std::logic_error(Types::NameOf(type) + " needs REGISTER_TYPE and a default constructor to be saved");
    }
    return Node::Map({{"type", Node::Scalar(registered->name)}, {"fields", registered->Store(record)}});
}

std::shared_ptr<void> LoadRecord(const Node& stored, const std::type_info& base, Reading reading) {
    return AsDamage([&] { return Load(stored, base, reading); });
}

Records<void> LoadRecords(const Node& tree, const std::type_info& base, Reading reading) {
    return AsDamage([&] {
        Records<void> records;
        for (const auto& [key, stored] : tree.Entries()) {
            if (auto record = Load(stored, base, reading)) records[key] = std::move(record);
        }
        return records;
    });
}

}  // namespace RecordSerializer
