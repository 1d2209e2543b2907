/*
 * Plays single battles with random orbs and relics, one for each seed, and reports how they ended.
 * PlayBattles hands PlayBattle to RunTrials, which calls it in a child process for each seed.
 * There one generator made from the seed draws the player's traits and then the setup, so adding
 * or moving a draw changes what the later ones give. The outcome goes into the tally as a sum of 1
 * under its name, and the report reads the totals by those same names.
 */
#include "playtest/players/Sight.h"
#include "playtest/support/FlightWatch.h"
#include "playtest/support/Trials.h"
#include "playtest/support/Verb.h"
#include "playtest/verbs/PlayerOptions.h"
#include "run/data/MapDataBattle.h"
#include "run/deck/DeckManager.h"
#include "run/relics/Relic.h"
#include "support/BattleRig.h"

namespace {

constexpr int SMALLEST_DECK = 3;
constexpr int LARGEST_DECK = 10;
constexpr int MOST_RELICS = 8;

template <class List>
auto Draw(const List& list, Generator& chance) {
    return list.at(chance.Range(0, static_cast<int>(list.size())));
}

/// Seeds in a row go through the battles in turn.
BattleSetup SetupFor(const Arguments& arguments, int seed, Generator& chance) {
    const auto battles = Content::All<Data::MapDataBattle>();
    // With 4 battles, seed 5 plays the one at index 1. A name on the command line takes precedence
    // over this choice.
    BattleSetup setup{.orbs = {}, .room = arguments.Text("name", battles.at(seed % battles.size())->Name())};

    const auto orbs = Content::TemplatesIn(DeckManager::ORB_GROUP);
    for (int left = chance.Range(SMALLEST_DECK, LARGEST_DECK + 1); left > 0; --left)
        setup.orbs.push_back(Draw(orbs, chance)->Name());

    // A set, so that an effect drawn twice counts once: eight draws may leave fewer than eight
    // relics.
    std::set<Relics::RelicEffect> effects;
    const auto relics = Content::All<Relics::Relic>();
    // The upper end of a range is left out, hence the + 1 to make the largest number possible.
    for (int left = chance.Range(0, MOST_RELICS + 1); left > 0; --left) effects.insert(Draw(relics, chance)->effect);
    setup.relics.assign(effects.begin(), effects.end());
    return setup;
}

Tally PlayBattle(const Arguments& arguments, int seed) {
    ApplicationOptions options = Harness::Headless();
    options.seed = seed;
    Harness game(options);
    Generator chance(seed);
    // PlayerOptions draws even when the command names a value, so naming one does not take a draw
    // away from the setup below.
    Player player(game, PlayerOptions::Device(arguments, chance), PlayerOptions::Style(arguments, chance), seed);
    const BattleSetup setup = SetupFor(arguments, seed, chance);

    bool hasWon = false;
    const Entity watcher;
    // Added before the battle starts, so that the flag is in place for any victory.
    BattleController::OnVictory.Add(&watcher, [&hasWon] { hasWon = true; });
    const FlightWatch flights([&setup] { return setup.room; });
    BattleRig(game).Start(setup);
    player.GetHands().PickUpDevice();
    const bool hasEnded =
        player.PlayUntil([&] { return hasWon || !Sight::IsInScene("Battle") || Application::IsQuitting(); });

    Tally tally;
    // The order decides: a battle that never ended is stalled whatever else holds, and a victory
    // outranks giving up.
    const char* outcome = !hasEnded ? "stalled" : hasWon ? "won" : player.HasGivenUp() ? "gaveUp" : "lost";
    tally.sums[outcome] = 1;
    if (!hasEnded)
        tally.problems.push_back(
            fmt::format("stalled at {} in {}", EnumName(BattleRig::CurrentState()), Player::DescribeScreen()));
    tally.NoteErrors(game);
    flights.Note(tally);
    tally.summary = fmt::format("{} {} after {:.0f} seconds", setup.room, outcome, Time::RealNow());
    return tally;
}

Report PlayBattles(const Arguments& arguments) {
    const int count = arguments.Number("count", 1);
    const Tally total = RunTrials(arguments, count, [&](int seed) { return PlayBattle(arguments, seed); });
    Report report;
    report.failed = !total.problems.empty();
    report.Add("battles", count);
    // A trial that crashes before it writes its answer has no outcome, so the four outcomes can
    // come to less than the count.
    for (const char* key : {"won", "lost", "gaveUp", "stalled", "errors"}) report.Add(key, total.Sum(key));
    FlightWatch::AddFigures(report, total);
    return report;
}

const Verb BATTLES("battles", "[--count N] [--name BATTLE] [--input DEVICE|mixed] [--player STYLE|mixed]", PlayBattles);

}  // namespace
