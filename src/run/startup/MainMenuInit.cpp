/*
 * Lets the game run in the background except on console and mobile, then loads the main menu.
 */
#include "run/startup/MainMenuInit.h"

#include "platform/core/Host.h"

REGISTER_TYPE(MainMenuInit);

void MainMenuInit::OnFirstRun() {
    if (!Host::IsConsole() && !Host::IsMobile()) Application::SetRunInBackground(true);
    Scenes::LoadInBackground("MainMenu");
}
