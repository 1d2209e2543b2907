#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class SaveObjectData;

namespace ToolBox::Serialization {

/// The two save stores. Each is a dictionary of records in memory, and goes to its file, whole, only when asked.
class DataSerializer {
public:
    /// The profile, and the run in progress.
    enum class SaveType { BASE = 0, RUN = 1 };
    using Record = std::shared_ptr<const SaveObjectData>;
    using Store = std::map<std::string, Record>;

    DataSerializer() = delete;

    /// While one lives, the files are only written when it ends, and then as one: however the process ends meanwhile,
    /// the next launch finds both files as they were before it, or both as it left them. One left by an exception
    /// writes nothing, and both stores go back to what they held before it.
    class JointSave {
    public:
        JointSave();
        ~JointSave();
        JointSave(const JointSave&) = delete;
        JointSave& operator=(const JointSave&) = delete;

    private:
        int _exceptionsAtStart;
    };

    /// Keeps a copy of the record.
    static void Save(const std::string& key, const SaveObjectData& record, SaveType type);
    /// Null when the key is absent or holds another kind of record.
    template <class T = SaveObjectData>
    static std::shared_ptr<const T> Load(const std::string& key, SaveType type) {
        return std::dynamic_pointer_cast<const T>(Find(key, type));
    }
    static bool HasKey(const std::string& key, SaveType type);
    static void DeleteKey(const std::string& key, SaveType type);
    static void DeleteAll(SaveType type);
    static std::vector<Record> FetchAllData(SaveType type);
    static Store& GetData(SaveType type);

    /// Reads both files of the first profile, and finishes a joint save that the end of the process cut short.
    static void Setup();
    static void ChangeProfile(int profileIndex);
    /// A failure is logged, and leaves the old file as it was. Within a joint save the write waits for its end.
    static void SaveFile(SaveType type);
    /// Whether a stretch of failed writes has begun since the last call: the player hears of each stretch once.
    static bool TakeUntoldWriteFailure();
    /// A damaged file, or a run with a record that cannot be restored, is set aside and the store starts empty. So
    /// does the store when the system refuses to read its file; that file is left as it is, and no save writes over it,
    /// nor a joint save over either file, until the next launch reads it again. A profile of a later version is read
    /// as far as this version knows it, and copied aside as it was read; while no copy could be made, it is not
    /// written over.
    static void LoadFile(SaveType type);
    /// Empties the store and moves its file out of the way, to be kept as it is; the menus then tell the player. When
    /// the move fails the file stays, and no save writes over it until it can be moved.
    static void SetFileAside(SaveType type);
    /// Copies the profile's file beside it, once a launch.
    /// Copies the profile's file beside it, once a launch. When no copy can be made, nothing writes over the file
    /// until the next launch, and the result is false.
    static bool BackupBaseFile();
    /// Whether the store's file, as this launch read it, was written by a later version of the game.
    static bool IsFromLaterVersion(SaveType type);
    static std::filesystem::path GetFilePath(int profileIndex, SaveType type);

private:
    static Record Find(const std::string& key, SaveType type);
};

}  // namespace ToolBox::Serialization
