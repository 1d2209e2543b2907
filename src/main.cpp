#include <cstdlib>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "run/startup/Launch.h"

int main() {
    try {
        Application application({});
        LaunchGame();
        application.Run();
        return EXIT_SUCCESS;
    } catch (const Files::FolderInUseError& inUse) {
        // The player most likely started the game twice, and may not see this one's error stream.
        Log::Error("Nubbin cannot go on: {}", inUse.what());
        Application::ShowMessage("Nubbin is already playing", fmt::format("Nubbin cannot go on: {}", inUse.what()));
        return EXIT_FAILURE;
    } catch (const std::exception& failure) {
        Log::Error("Nubbin cannot go on: {}", failure.what());
        return EXIT_FAILURE;
    }
}
