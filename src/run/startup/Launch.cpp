#include "run/startup/Launch.h"

#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "run/saving/DataSerializer.h"
#include "run/saving/SaveManager.h"

void LaunchGame() {
    ToolBox::Serialization::DataSerializer::Setup();
    // Damaged settings are treated as a damaged save is, and the player hears of them with the saves.
    const auto detector = SaveManager::SaveFileCorruptionDetector::Instance();
    detector->SettingsHaveBeenDamaged = Preferences::WasDamaged();
    detector->DamagedSettingsLeftInPlace = Preferences::WasLeftInPlace();
    detector->SettingsCouldNotBeRead = Preferences::WasRefused();
    Scenes::Load(0);
}
