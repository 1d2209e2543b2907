#include "run/startup/Launch.h"

#include "platform/scene/Scene.h"
#include "run/saving/DataSerializer.h"

void LaunchGame() {
    ToolBox::Serialization::DataSerializer::Setup();
    Scenes::Load(0);
}
