#pragma once

#include <string>
#include <string_view>

class StoredFile;

/// Small values that the game remembers between launches. They reach the disk on `Flush` and when the application ends.
/// Reading a key that is absent, or that holds another kind of value, gives the fallback. A damaged file is set aside,
/// and the defaults apply; so they do while the system refuses to read the file, which is then left as it is.
namespace Preferences {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// Writes any changes. A failure is logged and the old file stays.
void Flush();

/// Reads the stored preferences now, if nothing has yet.
void Load();
/// What this launch knows of the file, once it has been read; null before.
const StoredFile* File();
/// The player has heard all there is to tell of the file.
void MarkTold();

}  // namespace Preferences
