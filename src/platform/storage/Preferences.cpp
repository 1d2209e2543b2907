#include "platform/storage/Preferences.h"

#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "platform/storage/FailedWrites.h"
#include "platform/storage/NodeBytes.h"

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

/// The preferences of the running application, read on first use and written at its end. A damaged file is set
/// aside, as a damaged save is, and never written over; one that the system refused to read is left as it is until
/// the next launch.
class PreferenceFile {
public:
    PreferenceFile() {
        try {
            if (Files::Exists(_path)) _onDisk = NodeBytes::ReadFile(_path, &ReadTables);
        } catch (const FileError& refusal) {
            Log::Warning("The stored preferences could not be read, so the defaults apply until the next launch. {}",
                         refusal.what());
            wasRefused = true;
            _isWritable = false;
        } catch (const std::exception& failure) {
            Log::Warning("The stored preferences could not be read, so the defaults apply. {}", failure.what());
            SetAside();
        }
        current = _onDisk;
    }
    ~PreferenceFile() { Flush(); }

    void Flush() {
        if (current == _onDisk || !_isWritable) return;
        try {
            Files::WriteAllBytes(_path, NodeBytes::Encode(Values::Store(current)));
            _onDisk = current;
            failedWrites.Note(0, true);
        } catch (const FileError& failure) {
            Log::Error("{}", failure.what());
            failedWrites.Note(0, false);
        }
    }

    Tables current;
    FailedWrites<> failedWrites;
    bool wasDamaged = false;
    bool wasRefused = false;

    bool IsWritable() const { return _isWritable; }

private:
    static Tables ReadTables(std::span<const std::uint8_t> bytes) {
        return Values::Read<Tables>(NodeBytes::Decode(bytes));
    }

    void SetAside() {
        wasDamaged = true;
        try {
            Files::SetAside(_path);
        } catch (const FileError& failure) {
            // What stays in its place may still be worth saving by hand, so this launch keeps its settings to itself.
            _isWritable = false;
            Log::Error("Could not set the damaged preferences aside: {}", failure.what());
        }
    }

    Files::Path _path = Files::DataFolder() / "Preferences.data";
    Tables _onDisk;
    bool _isWritable = true;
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

bool TakeUntoldWriteFailure() {
    PreferenceFile* file = ServiceSlot<PreferenceFile>();
    return file && file->failedWrites.TakeUntold();
}

bool WasDamaged() { return Service<PreferenceFile>().wasDamaged; }

bool WasLeftInPlace() { return WasDamaged() && !Service<PreferenceFile>().IsWritable(); }

bool WasRefused() { return Service<PreferenceFile>().wasRefused; }

}  // namespace Preferences
