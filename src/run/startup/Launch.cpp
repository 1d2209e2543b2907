#include "run/startup/Launch.h"

#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "run/saving/DataSerializer.h"

void LaunchGame() {
    ToolBox::Serialization::DataSerializer::Setup();
    // The settings are read now too, so that the first menu tells of them with the saves.
    Preferences::Load();
    Scenes::Load(0);
}
