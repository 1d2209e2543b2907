#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/StoredFile.h"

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
    /// Reads the store's file afresh. What cannot be used is set aside and the store starts empty; what the system
    /// refused to read is left as it is, and nothing writes over it, nor a joint save over either file, until the
    /// next launch reads it again. A run of a later version is set aside; a profile of a later version is read as far
    /// as this version knows it and copied aside as it was read, and while no copy could be made it is not written
    /// over. A joint save that a later version began is left to it: neither file is written over. `Setup` makes a
    /// missing file, and writes a later version's profile as this version's, only once both files are read.
    static void LoadFile(SaveType type);
    /// Empties the store and moves its file out of the way, to be kept as it is: the game cannot go on from it. The
    /// menus then tell the player. When the move fails the file stays, and no save writes over it until it can be
    /// moved.
    static void SetFileAside(SaveType type);
    /// Copies the profile's file beside it as this launch read it, when the profile cannot be restored from it. While
    /// no copy can be made, nothing writes over the file.
    static void BackupBaseFile();
    /// Whether the store's file, as this launch read it, was written by a later version of the game.
    static bool IsFromLaterVersion(SaveType type);
    /// What this launch knows of the store's file.
    static const StoredFile& File(SaveType type);
    /// Whether the store's file may be written now, as its record answers.
    static bool MayBeWritten(SaveType type);
    /// Whether a joint save failed since the player last heard of the files.
    static bool HasUntoldJointSaveFailure();
    /// The player has heard all there is to tell of both files.
    static void MarkTold();
    static std::filesystem::path GetFilePath(int profileIndex, SaveType type);

private:
    static Record Find(const std::string& key, SaveType type);
};

}  // namespace ToolBox::Serialization
