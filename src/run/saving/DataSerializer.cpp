#include "run/saving/DataSerializer.h"

#include "platform/storage/DateTime.h"
#include "platform/storage/Files.h"
#include "platform/storage/RecordSerializer.h"
#include "run/saving/SaveManager.h"

namespace ToolBox::Serialization {
namespace {

constexpr const char* FILE_NAME = "Save";

DataSerializer::Store& baseData = ClassWide<DataSerializer::Store>();
DataSerializer::Store& runData = ClassWide<DataSerializer::Store>();
int& currentProfileIndex = ClassWide(0);

DataSerializer::Record CopyOf(const SaveObjectData& record) {
    const TypeInfo* type = Types::Find(typeid(record));
    if (!type || !type->createValue || !type->IsA(typeid(SaveObjectData))) {
        throw std::logic_error(Types::NameOf(typeid(record)) + " is not registered as a save record");
    }
    const std::shared_ptr<void> copy = type->createValue();
    type->Copy(copy.get(), dynamic_cast<const void*>(&record), {});
    return {copy, static_cast<const SaveObjectData*>(type->CastTo(typeid(SaveObjectData), copy.get()))};
}

/// For each store, whether its file failed to be written the last time.
std::array<bool, 2>& failingWrites = ClassWide<std::array<bool, 2>>();
/// A stretch of failed writes began, and nobody has told the player yet.
bool& hasUntoldWriteFailure = ClassWide(false);

/// Runs a file operation whose failure the game can live with. False when it failed.
bool LogFailureOf(std::string_view what, const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const FileError& failure) {
        Log::Error("Could not {}: {}", what, failure.what());
        return false;
    }
}

void CreateIfMissing(const Files::Path& path) {
    LogFailureOf("create a save file", [&] {
        if (!Files::Exists(path)) Files::WriteAllBytes(path, {});
    });
}

Files::Path BackupPath(const Files::Path& path, std::string_view mark, std::string_view datePattern) {
    return Files::UnusedPath(fmt::format("{}{}{}", path.string(), mark, DateTime::Now().Format(datePattern)));
}

}  // namespace

void DataSerializer::Save(const std::string& key, const SaveObjectData& record, SaveType type) {
    GetData(type)[key] = CopyOf(record);
}

DataSerializer::Record DataSerializer::Find(const std::string& key, SaveType type) {
    const auto found = GetData(type).find(key);
    return found == GetData(type).end() ? nullptr : found->second;
}

bool DataSerializer::HasKey(const std::string& key, SaveType type) {
    return !key.empty() && GetData(type).contains(key);
}

void DataSerializer::DeleteKey(const std::string& key, SaveType type) { GetData(type).erase(key); }

void DataSerializer::DeleteAll(SaveType type) { GetData(type).clear(); }

std::vector<DataSerializer::Record> DataSerializer::FetchAllData(SaveType type) {
    std::vector<Record> records;
    for (const auto& [key, record] : GetData(type)) records.push_back(record);
    return records;
}

DataSerializer::Store& DataSerializer::GetData(SaveType type) { return type == SaveType::RUN ? runData : baseData; }

void DataSerializer::Setup() {
    currentProfileIndex = 0;
    LoadFile(SaveType::BASE);
    LoadFile(SaveType::RUN);
}

void DataSerializer::ChangeProfile(int profileIndex) {
    if (profileIndex == currentProfileIndex) return;
    SaveFile(SaveType::RUN);
    SaveFile(SaveType::BASE);
    currentProfileIndex = profileIndex;
    LoadFile(SaveType::BASE);
    LoadFile(SaveType::RUN);
}

void DataSerializer::SaveFile(SaveType type) {
    const bool isWritten = LogFailureOf("save the game", [type] {
        Files::WriteAllBytes(GetFilePath(currentProfileIndex, type), RecordSerializer::Serialize(GetData(type)));
    });
    bool& isFailing = failingWrites[static_cast<int>(type)];
    if (!isWritten && !isFailing) hasUntoldWriteFailure = true;
    isFailing = !isWritten;
    // Once every file is written again, nothing is at risk any more.
    if (std::ranges::none_of(failingWrites, std::identity{})) hasUntoldWriteFailure = false;
}

bool DataSerializer::TakeUntoldWriteFailure() { return std::exchange(hasUntoldWriteFailure, false); }

void DataSerializer::LoadFile(SaveType type) {
    const Files::Path path = GetFilePath(currentProfileIndex, type);
    Store& store = GetData(type);
    store.clear();
    try {
        if (Files::Exists(path)) {
            const auto records = RecordSerializer::Deserialize<SaveObjectData>(Files::ReadAllBytes(path));
            store.insert(records.begin(), records.end());
        }
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
        return SetAside(type);
    }
    // Only the run is judged: the profile of an older version may still hold run records, which its migration deletes.
    const auto unusable = std::ranges::find_if(store, [](const auto& entry) { return !entry.second->CanBeRestored(); });
    if (type == SaveType::RUN && unusable != store.end()) {
        Log::Warning("The record {} of {} holds a value that the game cannot go on from", unusable->first,
                     path.string());
        return SetAside(type);
    }
    CreateIfMissing(path);
}

void DataSerializer::SetAside(SaveType type) {
    const Files::Path path = GetFilePath(currentProfileIndex, type);
    GetData(type).clear();
    LogFailureOf("set a damaged save aside", [&] { Files::Move(path, BackupPath(path, "_bak", "yyyyMMddHHmmss")); });
    SaveManager::SaveFileCorruptionDetector::Instance()->SaveFileHasBeenCorrupted = true;
    CreateIfMissing(path);
}

void DataSerializer::BackupBaseFile() {
    const Files::Path path = GetFilePath(currentProfileIndex, SaveType::BASE);
    LogFailureOf("back up the profile", [&] { Files::Copy(path, BackupPath(path, ".bak", "yyyyMMMMdd")); });
}

std::filesystem::path DataSerializer::GetFilePath(int profileIndex, SaveType type) {
    return Files::DataFolder() / fmt::format("{}_{}{}.data", FILE_NAME, profileIndex, type == SaveType::RUN ? "r" : "");
}

}  // namespace ToolBox::Serialization
