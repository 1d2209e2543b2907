#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/Version.h"
#include "run/saving/SaveObjectData.h"

/// Checks the version of the saves, and deletes the run when asked. Every scene in which a run can end holds one.
class SaveManager : public Component {
public:
    using SaveType = ToolBox::Serialization::DataSerializer::SaveType;

    static constexpr int VersionMajor = 1;
    static constexpr int VersionMinor = 0;
    static constexpr Version CurrentVersion{VersionMajor, VersionMinor};
    static constexpr const char* SaveVersionKey = "SAVE_VERSION";

    /// The version of the game's saves that wrote a file.
    class SaveVersion : public SaveObjectData {
    public:
        explicit SaveVersion(int major = 0, int minor = 0)
            : SaveObjectData(false, SaveType::BASE), MajorVersion(major), MinorVersion(minor) {}

        static void Describe(Fields<SaveVersion>& fields);
        std::string Name() const override { return SaveVersionKey; }
        Version Stored() const { return {MajorVersion, MinorVersion}; }

        int MajorVersion;
        int MinorVersion;
    };

    /// Tells whether a save that could not be used was found, and the player has not heard of it yet. It answers from
    /// what this launch knows of the files.
    class SaveFileCorruptionDetector : public Entity {
    public:
        static Ref<SaveFileCorruptionDetector> Instance();

        bool SaveFileHasBeenCorrupted() const;
    };

    static inline Event<> OnSaveRequested;
    static inline Event<> OnLoadRequested;
    static inline Event<> OnDeleteRequested;

    /// The scene's manager, made if there is none.
    static Ref<SaveManager> Instance();

    static void RequestSave() { OnSaveRequested(); }
    static void RequestLoad() { OnLoadRequested(); }
    static void RequestDelete() { OnDeleteRequested(); }
    static void SaveBase();
    static void SaveRun();

    bool HasRunSaveData() const;
    void DeleteRunData();

private:
    void OnCreated() override;
    void OnActivated() override;
    /// Writes the current version into each store that needs it, after the migrations of an older profile.
    void CheckSaveVersion();
    /// Whether the store needs the current version written into it.
    static bool NeedsCurrentVersion(SaveType type);
    /// Puts the current version into the store, and writes its file unless nothing may write over it this launch.
    static void SaveCurrentVersion(SaveType type);

    static inline Ref<SaveManager> _instance;
};

namespace Saving {

/// Ends the saved run as soon as its scene starts.
class DeleteSaveOnStart : public Component {
    void OnFirstRun() override { SaveManager::RequestDelete(); }
};

}  // namespace Saving
