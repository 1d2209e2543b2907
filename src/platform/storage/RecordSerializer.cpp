#include "platform/storage/RecordSerializer.h"

#include "platform/content/TypeInfo.h"

namespace RecordSerializer {
namespace {

/// The result owns the whole record and points at its `base` part.
std::shared_ptr<void> LoadRecord(const Node& stored, const std::type_info& base) {
    const std::string& typeName = stored.Require("type").Text();
    const TypeInfo* type = Types::Find(typeName);
    if (!type || !type->createValue || !type->IsA(base)) stored.Fail("\"" + typeName + "\" is no kind of record");

    const std::shared_ptr<void> record = type->createValue();
    type->Load(record.get(), stored["fields"], {});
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

Records<void> LoadRecords(std::span<const std::uint8_t> bytes, const std::type_info& base) {
    if (bytes.empty()) return {};
    try {
        const Node tree = NodeBytes::Decode(bytes);
        Records<void> records;
        for (const auto& [key, stored] : tree.Entries()) records[key] = LoadRecord(stored, base);
        return records;
    } catch (const ContentError& misfit) {
        throw DamagedDataError(misfit.what());
    }
}

}  // namespace RecordSerializer
