#include "run/saving/SaveManager.h"

#include "run/saving/MigrationManager.h"

using ToolBox::Serialization::DataSerializer;
using SaveType = DataSerializer::SaveType;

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
    constexpr Version CURRENT{VersionMajor, VersionMinor};
    const auto record = DataSerializer::Load<SaveVersion>(SaveVersionKey, SaveType::BASE);
    if (!record) {
        Log::Info("Found no save version data, so creating new one...");
        DeleteRunData();
    } else if (const Version stored{record->MajorVersion, record->MinorVersion}; stored < CURRENT) {
        Log::Info("Found save data of an earlier version. Deleting run data and updating save version");
        Saving::MigrationManager::CheckAndRunMigrations(stored);
    } else if (stored > CURRENT) {
        Log::Error(
            "We've found save data with a future save version. We're deleting just in case, but the game will break");
        DeleteRunData();
    } else {
        return;
    }
    SaveCurrentVersion();
}

void SaveManager::SaveCurrentVersion() {
    const SaveVersion current(VersionMajor, VersionMinor);
    DataSerializer::Save(SaveVersionKey, current, SaveType::BASE);
    DataSerializer::Save(SaveVersionKey, current, SaveType::RUN);
    SaveBase();
    SaveRun();
}
