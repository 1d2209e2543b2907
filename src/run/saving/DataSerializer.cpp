#include "run/saving/DataSerializer.h"

#include <ranges>
#include <set>

#include "platform/storage/Files.h"
#include "platform/storage/NodeBytes.h"
#include "platform/storage/RecordSerializer.h"
#include "platform/storage/StoredFile.h"
#include "run/saving/SaveManager.h"

namespace ToolBox::Serialization {
namespace {

using SaveType = DataSerializer::SaveType;

constexpr const char* FILE_NAME = "Save";

DataSerializer::Store& baseData = ClassWide<DataSerializer::Store>();
DataSerializer::Store& runData = ClassWide<DataSerializer::Store>();
int& currentProfileIndex = ClassWide(0);
/// What this launch knows of each store's file: the profile's, then the run's.
auto& files = ClassWide<std::array<StoredFile, 2>>();

/// Marks the profile's records while the run file carries them, in a joint save.
constexpr std::string_view CARRIED_MARK = "Profile/";

/// A save of both files as one, and what became of it.
struct JointSaveState {
    /// How many joint saves are under way, one within another.
    int depth = 0;
    /// The files that were asked to be written meanwhile.
    std::set<SaveType> heldWrites;
    /// What both stores held when the outermost one began: one that is abandoned leaves them so again.
    std::pair<DataSerializer::Store, DataSerializer::Store> storesBefore;
    /// An exception left one of them under way: the outermost one then writes nothing.
    bool isAbandoned = false;
    /// It did not reach the disk, and the player has not heard of it yet.
    bool isFailureUntold = false;
};
auto& jointSave = ClassWide<JointSaveState>();

/// The file of the store; one that no launch has read yet is known by its name alone.
StoredFile& FileOf(SaveType type) {
    StoredFile& file = files[type == SaveType::RUN ? 1 : 0];
    if (file.Path().empty()) file = StoredFile(DataSerializer::GetFilePath(currentProfileIndex, type));
    return file;
}

std::shared_ptr<SaveObjectData> CopyOf(const SaveObjectData& record) {
    const TypeInfo* type = Types::Find(typeid(record));
    if (!type || !type->createValue || !type->IsA(typeid(SaveObjectData))) {
        throw std::logic_error(Types::NameOf(typeid(record)) + " is not registered as a save record");
    }
    const std::shared_ptr<void> copy = type->createValue();
    type->Copy(copy.get(), dynamic_cast<const void*>(&record), {});
    return {copy, static_cast<SaveObjectData*>(type->CastTo(typeid(SaveObjectData), copy.get()))};
}

/// Writes the store's file from memory. False when it failed, which the file notes for the player.
bool WriteFile(SaveType type, bool carriesJointSave = false) {
    try {
        FileOf(type).Write(RecordSerializer::Serialize(DataSerializer::GetData(type)), carriesJointSave);
        return true;
    } catch (const FileError& failure) {
        Log::Error("Could not save the game: {}", failure.what());
        return false;
    }
}

/// A fresh store's file holds an empty store, never no bytes at all: an empty file is then always one that lost them.
void CreateIfMissing(SaveType type) {
    if (FileOf(type).GetState() == StoredFile::State::ABSENT) WriteFile(type);
}

/// Whether a save of both files has yet to reach them: the run file carries its part, or waits for it.
bool IsJointSavePending() { return FileOf(SaveType::RUN).CarriesJointSave(); }

/// The profile beside a run that a later version may still be saving is that version's to finish: nothing writes over
/// it this launch, and what the player hears of the run tells of it. One already kept aside, or left in place for a
/// reason of its own, tells of itself.
void LeaveTheProfileToALaterVersion() {
    StoredFile& profile = FileOf(SaveType::BASE);
    if (profile.GetState() != StoredFile::State::READ && profile.GetState() != StoredFile::State::ABSENT) return;
    profile.LeaveInPlace(StoredFile::Fault::LATER_VERSION);
    profile.MarkTold();
}

bool IsCarried(const DataSerializer::Store::value_type& entry) { return entry.first.starts_with(CARRIED_MARK); }

/// Whether a store of that version was saved by a later version of the game, which may know fields and kinds of record
/// that this one does not.
bool IsLater(const std::optional<Version>& version) { return version && *version > SaveManager::CurrentVersion; }

/// The version that a file's tree names, read before the rest to learn how strictly the rest is read.
std::optional<Version> VersionOf(const Node& tree) {
    const Node& stored = tree[SaveManager::SaveVersionKey];
    if (!stored) return std::nullopt;
    using RecordSerializer::Reading;
    const auto record =
        RecordSerializer::DeserializeRecord<SaveManager::SaveVersion>(stored, Reading::SKIPPING_UNKNOWN);
    return record ? std::optional(record->Stored()) : std::nullopt;
}

/// The records of a file's bytes, and the version that wrote them. What this version can read of a later version's
/// file is used, and the rest is left to the copy of that file; in a file of this version or an older one, whatever
/// this version does not know is damage.
DataSerializer::Store ReadRecords(std::span<const std::uint8_t> bytes, std::optional<Version>& version) {
    using enum RecordSerializer::Reading;
    if (bytes.empty()) throw DamagedDataError("it is empty");
    const Node tree = NodeBytes::Decode(bytes);
    version = VersionOf(tree);
    const auto records =
        RecordSerializer::DeserializeTree<SaveObjectData>(tree, IsLater(version) ? SKIPPING_UNKNOWN : STRICT);
    return {records.begin(), records.end()};
}

/// The first record of a run that the game cannot go on from, or none.
const DataSerializer::Store::value_type* FirstUnusable(const DataSerializer::Store& store) {
    for (const auto& entry : store) {
        try {
            if (!entry.second->CanBeRestored()) return &entry;
        } catch (const std::exception& failure) {
            // A record that cannot even be judged is no record to go on from.
            Log::Warning("{}", failure.what());
            return &entry;
        }
    }
    return nullptr;
}

/// The run file goes first and carries the profile's records too, then the profile, then the run alone: whenever the
/// process ends, the next launch finds either none of the change or the whole of it. A joint save that fails is always
/// told, however many saves failed before it.
void WriteBothFiles() {
    StoredFile& run = FileOf(SaveType::RUN);
    // Half of a joint save is worse than none: while the profile must be left alone, neither file is written, and the
    // run file waits for the whole save.
    if (StoredFile& profile = FileOf(SaveType::BASE); !profile.MayBeWritten()) {
        Log::Error("Could not save the game: {}", profile.WhyNotWritten());
        jointSave.isFailureUntold = true;
        if (run.MayBeWritten()) run.SetCarriesJointSave(true);
        return;
    }
    // A run file left as this launch found it holds no run of this launch's, so there is no half of it to write: the
    // profile takes what the save brings it alone, and the run file stays as it lies.
    if (!run.MayBeWritten()) {
        Log::Warning("{}: the profile is saved alone", run.WhyNotWritten());
        if (!WriteFile(SaveType::BASE)) jointSave.isFailureUntold = true;
        return;
    }
    for (const auto& [key, record] : baseData) runData[fmt::format("{}{}", CARRIED_MARK, key)] = record;
    const bool isCarried = WriteFile(SaveType::RUN, true);
    std::erase_if(runData, IsCarried);
    if (!(isCarried && WriteFile(SaveType::BASE) && WriteFile(SaveType::RUN))) {
        // Whatever of it reached the disk, the run file waits for the whole of it.
        run.SetCarriesJointSave(true);
        jointSave.isFailureUntold = true;
    }
}

/// What a joint save cut short by the end of the process left in the run file is finished at the next launch. The
/// carried records are the whole profile as the save left it, so a record that it removed stays removed; but the
/// profile beside them, from before the save or saved since by a launch that could not read the run file, keeps what
/// the player gained in each record that both hold (`SaveObjectData::TakeGainsOf`). Which of the two is later is not
/// asked of the files' times, which a clock that stepped back, a coarse one or a copied folder tells wrongly: gains
/// only grow. A joint save that a later version left is that version's to finish: both files stay as they are.
void FinishJointSave() {
    const StoredFile& run = FileOf(SaveType::RUN);
    if (!run.CarriesJointSave() || run.GetState() != StoredFile::State::READ) return;
    DataSerializer::Store carried;
    for (const auto& [key, record] : runData) {
        if (key.starts_with(CARRIED_MARK)) carried[key.substr(CARRIED_MARK.size())] = record;
    }
    std::erase_if(runData, IsCarried);
    const bool hasMovedOn = FileOf(SaveType::BASE).GetState() == StoredFile::State::READ &&
                            RecordSerializer::Serialize(baseData) != RecordSerializer::Serialize(carried);
    if (hasMovedOn) {
        Log::Warning(
            "The profile differs from the one a cut-short save of both files carries: it keeps what it gained");
        for (auto& [key, record] : carried) {
            const auto saved = baseData.find(key);
            if (saved == baseData.end()) continue;
            const auto merged = CopyOf(*record);
            merged->TakeGainsOf(*saved->second);
            record = merged;
        }
    }
    baseData = std::move(carried);
    WriteBothFiles();
}

/// Reads the profile, then the run, and finishes a joint save that the end of the process cut short. Only once both
/// are read is a missing file made, or a later version's profile written as this version reads it, as the run may hold
/// that version's joint save, which leaves the profile to it; until it is written, any save would label this
/// version's reading with the later version.
void ReadBothFiles() {
    DataSerializer::LoadFile(SaveType::BASE);
    DataSerializer::LoadFile(SaveType::RUN);
    StoredFile& profile = FileOf(SaveType::BASE);
    if (IsLater(profile.StoredVersion()) && FileOf(SaveType::RUN).GetState() == StoredFile::State::REFUSED) {
        Log::Warning(
            "The run beside a profile of a later version could not be read, and may hold that version's save "
            "of both: neither is written over");
        LeaveTheProfileToALaterVersion();
    }
    FinishJointSave();
    for (const SaveType type : {SaveType::BASE, SaveType::RUN}) CreateIfMissing(type);
    if (IsLater(profile.StoredVersion()) && !IsJointSavePending() && profile.MayBeWritten()) WriteFile(SaveType::BASE);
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
    ReadBothFiles();
}

void DataSerializer::ChangeProfile(int profileIndex) {
    if (profileIndex == currentProfileIndex) return;
    SaveFile(SaveType::RUN);
    SaveFile(SaveType::BASE);
    currentProfileIndex = profileIndex;
    ReadBothFiles();
}

void DataSerializer::SaveFile(SaveType type) {
    if (jointSave.depth > 0) {
        jointSave.heldWrites.insert(type);
    } else if (IsJointSavePending()) {
        WriteBothFiles();
    } else {
        WriteFile(type);
    }
}

DataSerializer::JointSave::JointSave() : _exceptionsAtStart(std::uncaught_exceptions()) {
    if (jointSave.depth++ == 0) jointSave.storesBefore = {baseData, runData};
}

DataSerializer::JointSave::~JointSave() {
    if (std::uncaught_exceptions() > _exceptionsAtStart) jointSave.isAbandoned = true;
    if (--jointSave.depth > 0) return;
    const auto held = std::exchange(jointSave.heldWrites, {});
    const auto before = std::exchange(jointSave.storesBefore, {});
    if (std::exchange(jointSave.isAbandoned, false)) {
        // Half of the change would be a run that ends without its win, or a win whose run can be won again.
        std::tie(baseData, runData) = before;
        Log::Warning("A save was abandoned part way through: the saved game stays as it was before it");
        jointSave.isFailureUntold = true;
        return;
    }
    if (held.size() > 1 || IsJointSavePending()) {
        WriteBothFiles();
    } else if (!held.empty()) {
        WriteFile(*held.begin());
    }
}

bool DataSerializer::HasUntoldJointSaveFailure() { return jointSave.isFailureUntold; }

void DataSerializer::MarkTold() {
    for (StoredFile& file : files) file.MarkTold();
    jointSave.isFailureUntold = false;
}

const StoredFile& DataSerializer::File(SaveType type) { return FileOf(type); }

bool DataSerializer::MayBeWritten(SaveType type) { return FileOf(type).MayBeWritten(); }

void DataSerializer::LoadFile(SaveType type) {
    StoredFile& file = FileOf(type);
    file = StoredFile(GetFilePath(currentProfileIndex, type));
    Store& store = GetData(type);
    store.clear();
    Store read;
    std::optional<Version> version;
    if (!file.Read([&](std::span<const std::uint8_t> bytes) { read = ReadRecords(bytes, version); })) return;
    file.SetStoredVersion(version);
    const bool isLater = IsLater(version);
    const bool carries = std::ranges::any_of(read, IsCarried);
    if (type == SaveType::BASE) {
        store = std::move(read);
        if (isLater) {
            Log::Warning("Found a profile from a later version of the game. A copy is kept, and this version goes on");
            file.KeepLaterVersion();
            // The store is this version's reading of the file now, and says so before anything writes it.
            store[SaveManager::SaveVersionKey] =
                std::make_shared<SaveManager::SaveVersion>(SaveManager::VersionMajor, SaveManager::VersionMinor);
        }
        return;
    }
    if (isLater && carries) {
        Log::Warning("Found a save of both files that a later version of the game began. Both are left as they are");
        file.SetCarriesJointSave(true);
        file.LeaveInPlace(StoredFile::Fault::LATER_VERSION);
        // The run's notice tells of both.
        LeaveTheProfileToALaterVersion();
        return;
    }
    if (isLater) {
        Log::Warning("Found a run from a later version of the game, which this one cannot continue. It is set aside");
        return file.SetAside(StoredFile::Fault::LATER_VERSION);
    }
    if (const auto* unusable = FirstUnusable(read)) {
        Log::Warning("The record {} of {} holds a value that the game cannot go on from", unusable->first,
                     file.Path().string());
        return file.SetAside(StoredFile::Fault::UNUSABLE);
    }
    file.SetCarriesJointSave(carries);
    store = std::move(read);
}

bool DataSerializer::IsFromLaterVersion(SaveType type) { return IsLater(FileOf(type).StoredVersion()); }

void DataSerializer::SetFileAside(SaveType type) {
    GetData(type).clear();
    FileOf(type).SetAside(StoredFile::Fault::UNUSABLE);
}

void DataSerializer::BackupBaseFile() { FileOf(SaveType::BASE).CopyAside(StoredFile::Fault::UNUSABLE); }

std::filesystem::path DataSerializer::GetFilePath(int profileIndex, SaveType type) {
    return Files::DataFolder() / fmt::format("{}_{}{}.data", FILE_NAME, profileIndex, type == SaveType::RUN ? "r" : "");
}

}  // namespace ToolBox::Serialization
