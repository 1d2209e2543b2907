/*
 * Stamps the base and run stores with the current save version as soon as a manager is created,
 * and writes or clears them on request. Activation then subscribes the manager to delete requests,
 * which end in DeleteRunData. All record data lives in DataSerializer, so the manager itself holds
 * nothing but the static reference to the scene's instance.
 */
#include "run/saving/SaveManager.h"

#include "run/saving/MigrationManager.h"

using ToolBox::Serialization::DataSerializer;

namespace {

/// The record whose presence makes a run one that can be continued.
constexpr const char* MAP_RECORD_KEY = "MapController";

}  // namespace

REGISTER_TYPE(SaveManager);
REGISTER_TYPE(Saving::DeleteSaveOnStart);

void SaveManager::SaveVersion::Describe(Fields<SaveVersion>& fields) {
    fields.Base<SaveObjectData>()
        .Add("_majorVersion", &SaveVersion::MajorVersion)
        .Add("_minorVersion", &SaveVersion::MinorVersion);
}
REGISTER_TYPE(SaveManager::SaveVersion);

Ref<SaveManager::SaveFileCorruptionDetector> SaveManager::SaveFileCorruptionDetector::Instance() {
    return Service<SaveFileCorruptionDetector>();
}

// Both conditions must hold for a store to count: a fault whose state has been told no longer
// does.
bool SaveManager::SaveFileCorruptionDetector::SaveFileHasBeenCorrupted() const {
    return std::ranges::any_of(std::array{SaveType::BASE, SaveType::RUN}, [](SaveType type) {
        const StoredFile& file = DataSerializer::File(type);
        return file.IsStateUntold() && file.GetFault() != StoredFile::Fault::NONE;
    });
}

Ref<SaveManager> SaveManager::Instance() {
    return _instance ? _instance : SceneObject::Create("SaveManager")->Add<SaveManager>();
}

void SaveManager::SaveBase() { DataSerializer::SaveFile(SaveType::BASE); }

void SaveManager::SaveRun() { DataSerializer::SaveFile(SaveType::RUN); }

bool SaveManager::HasRunSaveData() const { return DataSerializer::HasKey(MAP_RECORD_KEY, SaveType::RUN); }

// Each record decides by its own flag. The run store's version record is built with false, so it
// outlives the run. Writing the file at once makes the deletion last.
void SaveManager::DeleteRunData() {
    std::erase_if(DataSerializer::GetData(SaveType::RUN),
                  [](const auto& entry) { return entry.second->DeleteOnLose(); });
    SaveRun();
}

void SaveManager::OnCreated() {
    _instance = this;
    CheckSaveVersion();
}

void SaveManager::OnActivated() { Listen(OnDeleteRequested, &SaveManager::DeleteRunData); }

void SaveManager::CheckSaveVersion() {
    // Each store answers for itself: a profile that was lost or is newer says nothing about the run beside it.
    for (const SaveType type : {SaveType::BASE, SaveType::RUN}) {
        if (!NeedsCurrentVersion(type)) continue;
        if (type == SaveType::BASE) {
            const auto record = DataSerializer::Load<SaveVersion>(SaveVersionKey, type);
            if (!record) {
                Log::Info("Found no save version data, so creating new one...");
            } else if (record->Stored() < CurrentVersion) {
                Log::Info("Found save data of an earlier version. Deleting run data and updating save version");
                // Migrations start from the stored version, so they come before SaveCurrentVersion
                // replaces it.
                Saving::MigrationManager::CheckAndRunMigrations(record->Stored());
            }
        }
        SaveCurrentVersion(type);
    }
}

bool SaveManager::NeedsCurrentVersion(SaveType type) {
    const auto record = DataSerializer::Load<SaveVersion>(SaveVersionKey, type);
    // Any difference counts, not just an older version: with 1.0 current, a stored 0.9 and a
    // stored 1.1 both give true.
    return !record || record->Stored() != CurrentVersion;
}

void SaveManager::SaveCurrentVersion(SaveType type) {
    // The store is passed explicitly because a SaveVersion names BASE as its own, and the run
    // store needs one too.
    DataSerializer::Save(SaveVersionKey, SaveVersion(VersionMajor, VersionMinor), type);
    // A file that this launch may not write over is told at the menu already; the version goes with the next save.
    if (DataSerializer::MayBeWritten(type)) DataSerializer::SaveFile(type);
}
