#include <malloc.h>
#include <sys/resource.h>

#include <chrono>

#include "platform/render/Screenshot.h"
#include "playtest/players/Playthrough.h"
#include "playtest/players/Sight.h"
#include "playtest/verbs/Bench.h"
#include "run/startup/Launch.h"

namespace {

using WallClock = std::chrono::steady_clock;

double MillisecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

ApplicationOptions Offscreen() {
    ApplicationOptions options = Harness::Headless();
    options.video = VideoMode::OFFSCREEN;
    return options;
}

/// From nothing to the first picture of the main menu.
const Benchmark LAUNCH("launch", [](Report& report) {
    const auto start = WallClock::now();
    Harness game(Offscreen());
    LaunchGame();
    game.StepUntil([] { return Sight::IsInScene("MainMenu"); });
    Screenshot::Take();
    report.Add("launchMs", MillisecondsSince(start));
});

/// One run in which every scene is drawn once: the slowest load of a room, and the most memory held.
const Benchmark ROOMS("rooms", [](Report& report) {
    Harness game(Offscreen());
    Ref<Scene> scene;
    auto frameStart = WallClock::now();
    double slowestLoad = 0;
    const auto watch = [&] {
        if (std::exchange(scene, Scenes::Active()) != Scenes::Active()) {
            const bool isRoom = !scene->Name().ends_with("Map") && !scene->Name().ends_with("Menu");
            if (isRoom) slowestLoad = std::max(slowestLoad, MillisecondsSince(frameStart));
            Screenshot::Take();
        }
        frameStart = WallClock::now();
    };
    Playthrough(game, {.watch = watch}).Play();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report.Add("roomLoadMs", slowestLoad).Add("peakMb", static_cast<double>(usage.ru_maxrss) / 1024);
});

/// How much more the heap holds at the main menu after a tenth run than after the second.
const Benchmark MEMORY("memory", [](Report& report) {
    constexpr int RUNS = 10;
    Harness game;
    // Content is built on first use; a later run that gets further must not count as growth.
    Content::BuildEverything();
    std::vector<double> held;
    for (std::uint64_t seed = 1; seed <= RUNS; ++seed) {
        Playthrough run(game, {.seed = seed});
        run.Play();
        run.ReturnToMenu();
        game.Advance(1);
        game.ClearLog();
        held.push_back(static_cast<double>(mallinfo2().uordblks));
    }
    report.Add("memoryGrowth", held.back() / held.at(1) - 1);
});

const Benchmark BATCHING("batching", [](Report& report) {
    Harness game(Offscreen());
    game.Place(R"(
        Camera: { base: MainCamera }
        Sprites: { sprite: pegs/regular, grid: { from: [-15, 12], to: [15, -8], columns: 30, rows: 20 } }
        Texts:
          grid: { from: [-14, 10], to: [14, -6], columns: 8, rows: 5 }
          components: { Text: { text: "1234", size: 0.8, outline: 0.1, sortingOrder: 1 } })");
    game.Step();
    report.Add("spriteAndTextDrawCalls", Screenshot::Take().DrawCalls());
});

}  // namespace
