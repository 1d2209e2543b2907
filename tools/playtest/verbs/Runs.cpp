/*
 * Plays whole runs of the game, one for each seed, and reports wins, losses, playing time and the
 * act in which runs were lost. PlanFor turns the options and the seed into a plan, PlayRun carries
 * it out in a child process of RunTrials, and PlayRuns adds up the outcomes. Outcomes are stored
 * under the names of their enum values, so renaming one means changing the key that the report
 * reads.
 */
#include "playtest/players/Playthrough.h"
#include "playtest/support/FlightWatch.h"
#include "playtest/support/Trials.h"
#include "playtest/support/Verb.h"
#include "playtest/verbs/PlayerOptions.h"
#include "run/data/MapData.h"
#include "run/data/StaticGameData.h"
#include "run/ladder/DedoruzurManager.h"

namespace {

using Outcome = Playthrough::Outcome;

Playthrough::Plan PlanFor(const Arguments& arguments, int seed) {
    Generator chance(seed);
    // Values in braces are evaluated from left to right, so the draws come in a fixed order. A new
    // draw in between would change the later ones, and with them what a seed plays.
    return {.device = PlayerOptions::Device(arguments, chance),
            .style = PlayerOptions::Style(arguments, chance),
            .runClass = static_cast<Nubbin::ClassSystem::Class>(
                PlayerOptions::Choose(arguments, "class", {"Nubbin", "Ravorare", "Zizezeva", "Dazirozeva"}, chance)),
            .ladderLevel = arguments.Number("level", 0, Dedoruzur::DedoruzurManager::AVAILABLE_DEDORUZUR_LEVELS),
            .relaunch = arguments.Has("relaunch"),
            .seed = chance.Next()};
}

Tally PlayRun(const Arguments& arguments, int seed) {
    ApplicationOptions options = Harness::Headless();
    options.seed = seed;
    Harness game(options);
    std::string lastRoom;
    const Entity watcher;
    const Playthrough::Plan plan = PlanFor(arguments, seed);
    Scenes::OnLoaded.Add(&watcher, [&lastRoom] {
        // A scene that loads without room data leaves the name alone, so this stays the last room
        // entered, for the flights and the summary.
        if (StaticGameData::dataToLoad) lastRoom = StaticGameData::dataToLoad->Name();
    });
    const FlightWatch flights([&lastRoom] { return lastRoom; });
    Playthrough run(game, plan);
    const Outcome outcome = run.Play();

    Tally tally;
    tally.sums["gameSeconds"] = run.GameSeconds();
    tally.sums[std::string(EnumName(outcome))] = 1;
    // Kept apart from "gameSeconds", which also counts runs that were not won, so that the time
    // per win covers wins alone.
    if (outcome == Outcome::WON) tally.sums["wonSeconds"] = run.GameSeconds();
    // A run lost in the second act adds 1 to "act2". The report looks for acts 1 to 3.
    if (outcome == Outcome::LOST) tally.sums[fmt::format("act{}", run.Act())] = 1;
    if (outcome == Outcome::STALLED) tally.problems.push_back("stalled in " + Player::DescribeScreen());
    tally.NoteErrors(game);
    flights.Note(tally);
    tally.summary = fmt::format("{} {} {} {} on floor {} ({}) after {:.0f} minutes", EnumName(plan.style),
                                EnumName(plan.device), EnumName(plan.runClass), EnumName(outcome),
                                StaticGameData::totalFloorCount, lastRoom, run.GameSeconds() / 60);
    return tally;
}

Report PlayRuns(const Arguments& arguments) {
    // The plan itself is dropped. In a child, the same exception would come back as a problem of
    // each trial instead of ending the command.
    PlanFor(arguments, 0);  // refuses bad options before any process starts
    const int count = arguments.Number("count", 1);
    const Tally total = RunTrials(arguments, count, [&](int seed) { return PlayRun(arguments, seed); });

    Report deaths;
    for (const char* act : {"act1", "act2", "act3"}) deaths.Add(act, total.Sum(act));
    Report report;
    // Losing or giving up is a result and does not fail the playtest, but a stall, a crash or a
    // logged error does.
    report.failed = !total.problems.empty();
    report.Add("runs", count).Add("won", total.Sum("WON")).Add("lost", total.Sum("LOST"));
    report.Add("gaveUp", total.Sum("GAVE_UP"));
    report.Add("stalled", total.Sum("STALLED")).Add("errors", total.Sum("errors"));
    report.Add("gameSeconds", std::round(total.Sum("gameSeconds"))).Add("cpuSeconds", total.Sum("cpuSeconds"));
    FlightWatch::AddFigures(report, total);
    // Two wins in 7200 seconds give 60 minutes each. With no win both sums are 0, and the lower
    // limit of 1 makes the figure 0 instead of a division by zero.
    return report.Add("deaths", deaths)
        .Add("minutesPerWin", total.Sum("wonSeconds") / 60 / std::max(1.0, total.Sum("WON")));
}

const Verb RUNS("runs",
                "[--count N] [--class NAME|mixed] [--level L] [--input mouse|touch|keyboard|gamepad|mixed] "
                "[--player careful|random|monkey|mixed] [--relaunch]",
                PlayRuns);

}  // namespace
