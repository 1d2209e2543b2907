#include "board/pegs/Peg.h"
#include "playtest/players/BoardRange.h"
#include "playtest/support/Trials.h"
#include "playtest/support/Verb.h"
#include "run/data/PegLayout.h"
#include "run/deck/DeckManager.h"

namespace {

/// A board is played down for so many shots, and then set up afresh.
constexpr int SHOTS_FOR_A_BOARD = 5;
constexpr float MOST_AIM_ERROR = 0.001f;
constexpr double MOST_STUCK_SHARE = 1.0 / 200;

std::vector<std::string> BoardNames(const Arguments& arguments) {
    const Harness game;
    std::vector<std::string> names;
    for (const auto& layout : Content::All<PegLayout>()) {
        if (arguments.Text("name", layout->Name()) == layout->Name()) names.push_back(layout->Name());
    }
    if (names.empty()) throw UsageError("there is no such board");
    return names;
}

/// The orb that a board is played with unless the command names one.
constexpr const char* PLAIN_ORB = "BaseOrb";

std::vector<std::string> OrbNames(const Arguments& arguments) {
    if (!arguments.Has("every-orb")) {
        const std::string name = arguments.Text("orb", PLAIN_ORB);
        const Harness game;
        if (name != PLAIN_ORB && !Content::HasTemplate(name, DeckManager::ORB_GROUP))
            throw UsageError("there is no such orb");
        return {name};
    }
    const Harness game;
    std::vector<std::string> names;
    for (const auto& orb : Content::TemplatesIn(DeckManager::ORB_GROUP)) names.push_back(orb->Name());
    return names;
}

/// Mostly into the board, as a player shoots, and now and then at the roof.
Vec2 ChooseDirection(Generator& chance) {
    constexpr float UPWARD_SHARE = 0.1f;
    return Math::Heading(chance.Value() < UPWARD_SHARE ? chance.Range(0.0f, 180.0f) : chance.Range(180.0f, 360.0f));
}

/// On a board whose pegs move, the aim line is a picture of the board as it stands, and the flight is not held to it.
void Count(Tally& tally, const BoardRange::Shot& shot, bool boardIsStill) {
    tally.sums["shots"] += 1;
    tally.sums["lost"] += shot.lost;
    tally.sums["stuck"] += shot.stuck;
    tally.sums["activations"] += shot.activations;
    tally.NotePeak("activations", shot.activations);
    tally.sums["hitsAtRest"] += shot.hitsAtRest;
    tally.sums["seconds"] += shot.seconds;
    tally.NotePeak("seconds", shot.seconds);
    tally.sums["eventsWhileAiming"] += shot.eventsWhileAiming;
    if (!boardIsStill) return;
    tally.sums["measuredShots"] += 1;
    // An error that is not a number is no figure, but the orb has left its line all the same.
    if (std::isnan(shot.aimError)) {
        tally.sums["strays"] += 1;
    } else {
        tally.sums["strays"] += shot.aimError > MOST_AIM_ERROR;
        tally.NotePeak("aimError", shot.aimError);
    }
}

void Judge(Tally& tally) {
    if (tally.Sum("lost") > 0) tally.problems.emplace_back("an orb left the board");
    if (tally.Sum("stuck") >= tally.Sum("shots") * MOST_STUCK_SHARE)
        tally.problems.emplace_back("too many orbs got stuck");
    if (tally.Sum("strays") > 0) tally.problems.emplace_back("an orb strayed from its aim line");
    if (tally.Sum("hitsAtRest") > 0) tally.problems.emplace_back("an orb scored on a peg that it had not left");
    if (tally.Sum("eventsWhileAiming") > 0) tally.problems.emplace_back("aiming raised real events");
}

std::string AimFigure(const Tally& tally) {
    if (tally.Sum("measuredShots") == 0) return "aim not measured";
    return fmt::format("aim off by {:.3g} in {} shots", tally.Peak("aimError"), tally.Sum("measuredShots"));
}

Tally ShootAtBoard(const std::string& name, const std::string& orb, int shots, int seed) {
    Harness game;
    Random::Seed(seed);
    Generator chance(seed);
    BoardRange range(game);

    Tally tally;
    for (int shot = 0; shot < shots; ++shot) {
        if (shot % SHOTS_FOR_A_BOARD == 0) {
            range.SetUp(*Content::Get<PegLayout>(name));
            range.DealRoles();
            tally.NotePeak("pegs",
                           static_cast<double>(range.Board().GetAllInChildren<Peg>(Search::INCLUDE_INACTIVE).size()));
        }
        Count(tally, range.Shoot(Content::GetTemplate(orb), ChooseDirection(chance)), range.IsStill());
        range.EndTurn();
    }

    Judge(tally);
    tally.NoteErrors(game);
    tally.summary =
        fmt::format("{}{}: {} pegs, {:.1f} hits and {:.1f} s a shot, {} stuck, {}", name,
                    orb == PLAIN_ORB ? "" : " with " + orb, tally.Peak("pegs"), tally.Sum("activations") / shots,
                    tally.Sum("seconds") / shots, tally.Sum("stuck"), AimFigure(tally));
    return tally;
}

Report ShootAtBoards(const Arguments& arguments) {
    const auto names = BoardNames(arguments);
    const auto orbs = OrbNames(arguments);
    const int shots = std::max(1, arguments.Number("shots", 200));
    // Every board with the first orb, then every board with the next.
    const auto pairs = static_cast<int>(names.size() * orbs.size());
    const int count = arguments.Number("count", pairs);
    const Tally total = RunTrials(arguments, count, [&](int seed) {
        const auto pair = static_cast<std::size_t>(seed - 1) % static_cast<std::size_t>(pairs);
        return ShootAtBoard(names[pair % names.size()], orbs[pair / names.size()], shots, seed);
    });

    Report report;
    const auto boards = static_cast<int>(names.size());
    report.Add("boards", std::min(count, boards));
    report.Add("orbs", (std::min(count, pairs) + boards - 1) / boards);
    for (const char* key : {"shots", "lost", "stuck", "hitsAtRest", "eventsWhileAiming", "errors", "measuredShots"})
        report.Add(key, total.Sum(key));
    // Nothing was measured on boards whose pegs all move, and no figure stands for that.
    if (total.Sum("measuredShots") > 0) report.Add("worstAimError", total.Peak("aimError"));
    report.Add("mostHitsInAShot", total.Peak("activations")).Add("longestFlightSeconds", total.Peak("seconds"));
    report.failed = !total.problems.empty();
    return report;
}

const Verb BOARDS("boards", "[--shots N] [--name B] [--orb O | --every-orb] [--count N]", ShootAtBoards);

}  // namespace
