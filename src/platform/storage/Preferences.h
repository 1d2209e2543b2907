#pragma once

#include <string>
#include <string_view>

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
/// Whether a stretch of failed writes has begun since the last call, and no write has worked since: the game tells the
/// player of each stretch once.
bool TakeUntoldWriteFailure();

/// Whether this launch found the file damaged. The game tells the player, as it does for a damaged save.
bool WasDamaged();
/// Whether that file could not be moved aside either, and so lies where it was, untouched.
bool WasLeftInPlace();
/// Whether the system refused to read the file this launch. It stays as it is, nothing is written over it until the
/// next launch, and the game tells the player.
bool WasRefused();

}  // namespace Preferences
