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

Ref<SaveManager> SaveManager::Instance() {
    return _instance ? _instance : SceneObject::Create("SaveManager")->Add<SaveManager>();
}

void SaveManager::SaveBase() { DataSerializer::SaveFile(SaveType::BASE); }

void SaveManager::SaveRun() { DataSerializer::SaveFile(SaveType::RUN); }

bool SaveManager::HasRunSaveData() const { return DataSerializer::HasKey(MAP_RECORD_KEY, SaveType::RUN); }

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
        if (NeedsCurrentVersion(type)) SaveCurrentVersion(type);
    }
}

bool SaveManager::NeedsCurrentVersion(SaveType type) {
    const bool isProfile = type == SaveType::BASE;
    const auto record = DataSerializer::Load<SaveVersion>(SaveVersionKey, type);
    if (!record) {
        if (isProfile) Log::Info("Found no save version data, so creating new one...");
        return true;
    }
    const Version stored = record->Stored();
    if (stored == CurrentVersion) return false;
    if (stored < CurrentVersion) {
        if (isProfile) {
            Log::Info("Found save data of an earlier version. Deleting run data and updating save version");
            Saving::MigrationManager::CheckAndRunMigrations(stored);
        }
    } else if (!isProfile) {
        Log::Warning("Found a run from a later version of the game, which this one cannot continue. It is set aside");
        DataSerializer::SetFileAside(type);
    }
    // A later profile goes on with what this version could read of it: its file was copied as it was read.
    return true;
}

void SaveManager::SaveCurrentVersion(SaveType type) {
    DataSerializer::Save(SaveVersionKey, SaveVersion(VersionMajor, VersionMinor), type);
    DataSerializer::SaveFile(type);
}
