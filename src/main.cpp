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
    } catch (const std::exception& failure) {
        Log::Error("Nubbin cannot go on: {}", failure.what());
        return EXIT_FAILURE;
    }
}
