#include "platform/storage/Preferences.h"

#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "platform/storage/NodeBytes.h"
#include "platform/storage/StoredFile.h"

namespace {

template <class V>
using Table = std::map<std::string, V, std::less<>>;

/// What the preferences file holds.
struct Tables {
    static void Describe(Fields<Tables>& fields) {
        fields.Add("ints", &Tables::ints).Add("floats", &Tables::floats).Add("strings", &Tables::strings);
    }
    bool operator==(const Tables&) const = default;

    Table<int> ints;
    Table<float> floats;
    Table<std::string> strings;
};

/// The preferences of the running application, read on first use and written at its end. What becomes of the file
/// is what becomes of a save's: one that cannot be used is set aside, one that the system refused to read is left as
/// it is until the next launch.
class PreferenceFile {
public:
    PreferenceFile() {
        file.Read(
            [this](std::span<const std::uint8_t> bytes) { _onDisk = Values::Read<Tables>(NodeBytes::Decode(bytes)); });
        if (file.GetState() != StoredFile::State::READ && file.GetState() != StoredFile::State::ABSENT) {
            Log::Warning("The stored preferences could not be read, so the defaults apply");
        }
        current = _onDisk;
    }
    ~PreferenceFile() { Flush(); }

    void Flush() {
        // Settings that may not be written over are not: the notice said that changes are not kept.
        if (current == _onDisk || !file.MayBeWritten()) return;
        try {
            file.Write(NodeBytes::Encode(Values::Store(current)));
            _onDisk = current;
        } catch (const FileError& failure) {
            Log::Error("{}", failure.what());
        }
    }

    StoredFile file{Files::DataFolder() / "Preferences.data"};
    Tables current;

private:
    Tables _onDisk;
};

Tables& Current() { return Service<PreferenceFile>().current; }

template <class V>
V Lookup(const Table<V>& table, std::string_view key, V fallback) {
    const auto found = table.find(key);
    return found == table.end() ? fallback : found->second;
}

}  // namespace

namespace Preferences {

bool HasKey(std::string_view key) {
    return Current().ints.contains(key) || Current().floats.contains(key) || Current().strings.contains(key);
}

int GetInt(std::string_view key, int fallback) { return Lookup(Current().ints, key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Lookup(Current().floats, key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
    return Lookup(Current().strings, key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Current().ints[std::string(key)] = value; }
void SetFloat(std::string_view key, float value) { Current().floats[std::string(key)] = value; }
void SetString(std::string_view key, std::string_view value) { Current().strings[std::string(key)] = value; }

void Flush() {
    // Preferences never read have nothing to write, and reading them now could come too late, as the game ends.
    if (PreferenceFile* file = ServiceSlot<PreferenceFile>()) file->Flush();
}

void Load() { Service<PreferenceFile>(); }

const StoredFile* File() {
    const PreferenceFile* preferences = ServiceSlot<PreferenceFile>();
    return preferences ? &preferences->file : nullptr;
}

void MarkTold() {
    if (PreferenceFile* preferences = ServiceSlot<PreferenceFile>()) preferences->file.MarkTold();
}

}  // namespace Preferences
