#include "run/startup/Launch.h"

#include "platform/scene/Scene.h"

void LaunchGame() { Scenes::Load(0); }
