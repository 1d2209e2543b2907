#include "run/saving/DataSerializer.h"

#include <ranges>
#include <set>

#include "platform/storage/DateTime.h"
#include "platform/storage/FailedWrites.h"
#include "platform/storage/Files.h"
#include "platform/storage/NodeBytes.h"
#include "platform/storage/RecordSerializer.h"
#include "run/saving/SaveManager.h"

namespace ToolBox::Serialization {
namespace {

constexpr const char* FILE_NAME = "Save";

DataSerializer::Store& baseData = ClassWide<DataSerializer::Store>();
DataSerializer::Store& runData = ClassWide<DataSerializer::Store>();
int& currentProfileIndex = ClassWide(0);
/// The stores whose damaged file could not be moved aside: the file must not be written over.
auto& damagedInPlace = ClassWide<std::set<DataSerializer::SaveType>>();
/// The stores whose file nothing may touch until the next launch reads it again, and why: the system refused to read
/// it, so as far as anyone knows it is whole; or it is a later version's profile of which no copy could be made.
auto& leftAlone = ClassWide<std::map<DataSerializer::SaveType, std::string>>();
/// The stores whose file, as read at launch, a later version of the game wrote.
auto& laterVersions = ClassWide<std::set<DataSerializer::SaveType>>();
/// The profile's file has been copied aside since it was read; the one copy is of the file as it was read.
bool& isProfileCopied = ClassWide(false);

/// Marks the profile's records while the run file carries them, in a joint save.
constexpr std::string_view CARRIED_MARK = "Profile/";
int& jointSaves = ClassWide(0);
auto& heldWrites = ClassWide<std::set<DataSerializer::SaveType>>();
/// What both stores held when the outermost joint save began: a joint save that is abandoned leaves them so again.
auto& storesBeforeJointSave = ClassWide<std::pair<DataSerializer::Store, DataSerializer::Store>>();
/// An exception left one of the joint saves under way: the outermost one then writes nothing.
bool& isJointSaveAbandoned = ClassWide(false);
/// A joint save has not reached both files yet; every save tries it again whole.
bool& isJointSavePending = ClassWide(false);

DataSerializer::Record CopyOf(const SaveObjectData& record) {
    const TypeInfo* type = Types::Find(typeid(record));
    if (!type || !type->createValue || !type->IsA(typeid(SaveObjectData))) {
        throw std::logic_error(Types::NameOf(typeid(record)) + " is not registered as a save record");
    }
    const std::shared_ptr<void> copy = type->createValue();
    type->Copy(copy.get(), dynamic_cast<const void*>(&record), {});
    return {copy, static_cast<const SaveObjectData*>(type->CastTo(typeid(SaveObjectData), copy.get()))};
}

/// The failed writes of the two stores' files.
auto& failedWrites = ClassWide<FailedWrites<2>>();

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

/// A fresh store's file holds an empty store, never no bytes at all: an empty file is then always one that lost them.
void CreateIfMissing(const Files::Path& path) {
    LogFailureOf("create a save file", [&] {
        if (!Files::Exists(path)) Files::WriteAllBytes(path, RecordSerializer::Serialize(DataSerializer::Store{}));
    });
}

Files::Path BackupPath(const Files::Path& path, std::string_view mark, std::string_view datePattern) {
    return Files::UnusedPath(fmt::format("{}{}{}", path.string(), mark, DateTime::Now().Format(datePattern)));
}

bool IsCarried(const DataSerializer::Store::value_type& entry) { return entry.first.starts_with(CARRIED_MARK); }

/// Whether a store of that version was saved by a later version of the game, which may know fields and kinds of record
/// that this one does not.
bool IsLater(const SaveManager::SaveVersion* version) {
    return version && version->Stored() > SaveManager::CurrentVersion;
}

/// The version record is read before the rest, to learn how strictly the rest is read.
bool IsTreeFromLaterVersion(const Node& tree) {
    const Node& stored = tree[SaveManager::SaveVersionKey];
    if (!stored) return false;
    using RecordSerializer::Reading;
    return IsLater(
        RecordSerializer::DeserializeRecord<SaveManager::SaveVersion>(stored, Reading::SKIPPING_UNKNOWN).get());
}

/// The records of a file's bytes. What this version can read of a later version's file is used, and the rest is left to
/// the copy of that file; in a file of this version or an older one, whatever this version does not know is damage.
DataSerializer::Store ReadRecords(std::span<const std::uint8_t> bytes) {
    using enum RecordSerializer::Reading;
    if (bytes.empty()) throw DamagedDataError("it is empty");
    const Node tree = NodeBytes::Decode(bytes);
    const auto records = RecordSerializer::DeserializeTree<SaveObjectData>(
        tree, IsTreeFromLaterVersion(tree) ? SKIPPING_UNKNOWN : STRICT);
    return {records.begin(), records.end()};
}

/// Copies the profile's file beside it, once for each read of it. Throws `FileError`.
void CopyProfileAside() {
    if (isProfileCopied) return;
    const Files::Path path = DataSerializer::GetFilePath(currentProfileIndex, DataSerializer::SaveType::BASE);
    Files::Copy(path, BackupPath(path, ".bak", "yyyyMMMMdd"));
    isProfileCopied = true;
}

/// Nothing writes over the profile's file until the next launch.
void LeaveProfileAlone(std::string_view why) {
    leftAlone[DataSerializer::SaveType::BASE] =
        fmt::format("{} is kept {}",
                    DataSerializer::GetFilePath(currentProfileIndex, DataSerializer::SaveType::BASE).string(), why);
}

/// A later version's profile is copied as it was read, before anything can write over it.
void KeepLaterProfile() {
    if (!laterVersions.contains(DataSerializer::SaveType::BASE)) return;
    Log::Warning("Found a profile from a later version of the game. A copy is kept, and this version goes on");
    if (!LogFailureOf("back up the profile", CopyProfileAside)) {
        LeaveProfileAlone("as a later version wrote it, as no copy of it could be made");
    }
}

/// Notes whether a file was written; the first failure after the files were all written begins a stretch.
void NoteWrite(DataSerializer::SaveType type, bool isWritten) {
    failedWrites.Note(static_cast<std::size_t>(type), isWritten);
}

/// Throws when the store's file must be left as it is.
void RequireWritable(DataSerializer::SaveType type) {
    if (const auto found = leftAlone.find(type); found != leftAlone.end()) throw FileError(found->second);
}

bool WriteFile(DataSerializer::SaveType type) {
    const bool isWritten = LogFailureOf("save the game", [type] {
        RequireWritable(type);
        const Files::Path path = DataSerializer::GetFilePath(currentProfileIndex, type);
        // A damaged file that stayed in place at launch goes aside now, or nothing is written over it.
        if (damagedInPlace.contains(type) && Files::Exists(path)) Files::SetAside(path);
        damagedInPlace.erase(type);
        Files::WriteAllBytes(path, RecordSerializer::Serialize(DataSerializer::GetData(type)));
    });
    NoteWrite(type, isWritten);
    return isWritten;
}

/// The run file goes first and carries the profile's records too, then the profile, then the run alone: whenever the
/// process ends, the next launch finds either none of the change or the whole of it.
void WriteBothFiles() {
    // Half of a joint save is worse than none: while either file must be left alone, neither is written.
    if (!LogFailureOf("save the game", [] { std::ranges::for_each(std::views::keys(leftAlone), RequireWritable); })) {
        for (const auto type : {DataSerializer::SaveType::RUN, DataSerializer::SaveType::BASE}) NoteWrite(type, false);
        isJointSavePending = true;
        return;
    }
    for (const auto& [key, record] : baseData) runData[fmt::format("{}{}", CARRIED_MARK, key)] = record;
    const bool isCarried = WriteFile(DataSerializer::SaveType::RUN);
    std::erase_if(runData, IsCarried);
    isJointSavePending =
        !(isCarried && WriteFile(DataSerializer::SaveType::BASE) && WriteFile(DataSerializer::SaveType::RUN));
}

/// What a joint save cut short by the end of the process left in the run file is finished at the next launch. The
/// carried records are the whole profile as the save left it, so a record that it removed stays removed.
void FinishJointSave() {
    if (std::ranges::none_of(runData, IsCarried)) return;
    baseData.clear();
    for (const auto& [key, record] : runData) {
        if (key.starts_with(CARRIED_MARK)) baseData[key.substr(CARRIED_MARK.size())] = record;
    }
    std::erase_if(runData, IsCarried);
    WriteBothFiles();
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
    FinishJointSave();
}

void DataSerializer::ChangeProfile(int profileIndex) {
    if (profileIndex == currentProfileIndex) return;
    SaveFile(SaveType::RUN);
    SaveFile(SaveType::BASE);
    currentProfileIndex = profileIndex;
    LoadFile(SaveType::BASE);
    LoadFile(SaveType::RUN);
    FinishJointSave();
}

void DataSerializer::SaveFile(SaveType type) {
    if (jointSaves > 0) {
        heldWrites.insert(type);
    } else if (isJointSavePending) {
        WriteBothFiles();
    } else {
        WriteFile(type);
    }
}

DataSerializer::JointSave::JointSave() : _exceptionsAtStart(std::uncaught_exceptions()) {
    if (jointSaves++ == 0) storesBeforeJointSave = {baseData, runData};
}

DataSerializer::JointSave::~JointSave() {
    if (std::uncaught_exceptions() > _exceptionsAtStart) isJointSaveAbandoned = true;
    if (--jointSaves > 0) return;
    const auto held = std::exchange(heldWrites, {});
    if (std::exchange(isJointSaveAbandoned, false)) {
        // Half of the change would be a run that ends without its win, or a win whose run can be won again.
        std::tie(baseData, runData) = std::exchange(storesBeforeJointSave, {});
        Log::Warning("A save was abandoned part way through: the saved game stays as it was before it");
        // The player hears of it as of any save that did not reach the disk.
        for (const SaveType type : {SaveType::BASE, SaveType::RUN}) NoteWrite(type, false);
        return;
    }
    storesBeforeJointSave = {};
    if (held.size() > 1 || isJointSavePending) {
        WriteBothFiles();
    } else if (!held.empty()) {
        WriteFile(*held.begin());
    }
}

bool DataSerializer::TakeUntoldWriteFailure() { return failedWrites.TakeUntold(); }

void DataSerializer::LoadFile(SaveType type) {
    const Files::Path path = GetFilePath(currentProfileIndex, type);
    Store& store = GetData(type);
    store.clear();
    damagedInPlace.erase(type);
    leftAlone.erase(type);
    laterVersions.erase(type);
    if (type == SaveType::BASE) isProfileCopied = false;
    try {
        if (Files::Exists(path)) {
            const auto records = NodeBytes::ReadFile(path, ReadRecords);
            store.insert(records.begin(), records.end());
        }
    } catch (const FileError& refusal) {
        Log::Warning("{}. It is left as it is, to be read again at the next launch", refusal.what());
        leftAlone[type] = fmt::format(
            "{} could not be read at launch, and nothing is written over it until the next one", path.string());
        SaveManager::SaveFileCorruptionDetector::Instance()->SaveFileCouldNotBeRead = true;
        return;
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
        SetFileAside(type);
        return;
    }
    if (IsLater(Load<SaveManager::SaveVersion>(SaveManager::SaveVersionKey, type).get())) laterVersions.insert(type);
    // Only the run is judged: the profile of an older version may still hold run records, which its migration deletes.
    if (type != SaveType::RUN) {
        KeepLaterProfile();
        return CreateIfMissing(path);
    }
    const auto cannotBeRestored = [](const auto& entry) {
        try {
            return !entry.second->CanBeRestored();
        } catch (const std::exception& failure) {
            // A record that cannot even be judged is no record to go on from.
            Log::Warning("{}", failure.what());
            return true;
        }
    };
    if (const auto unusable = std::ranges::find_if(store, cannotBeRestored); unusable != store.end()) {
        Log::Warning("The record {} of {} holds a value that the game cannot go on from", unusable->first,
                     path.string());
        SetFileAside(type);
        return;
    }
    CreateIfMissing(path);
}

void DataSerializer::SetFileAside(SaveType type) {
    const Files::Path path = GetFilePath(currentProfileIndex, type);
    GetData(type).clear();
    const auto detector = SaveManager::SaveFileCorruptionDetector::Instance();
    detector->SaveFileHasBeenCorrupted = true;
    if (LogFailureOf("set a damaged save aside", [&] { Files::SetAside(path); })) {
        CreateIfMissing(path);
    } else {
        damagedInPlace.insert(type);
        detector->DamagedSaveLeftInPlace = true;
    }
}

bool DataSerializer::IsFromLaterVersion(SaveType type) { return laterVersions.contains(type); }

bool DataSerializer::BackupBaseFile() {
    if (LogFailureOf("back up the profile", CopyProfileAside)) return true;
    LeaveProfileAlone("as no copy of it could be made");
    return false;
}

std::filesystem::path DataSerializer::GetFilePath(int profileIndex, SaveType type) {
    return Files::DataFolder() / fmt::format("{}_{}{}.data", FILE_NAME, profileIndex, type == SaveType::RUN ? "r" : "");
}

}  // namespace ToolBox::Serialization
