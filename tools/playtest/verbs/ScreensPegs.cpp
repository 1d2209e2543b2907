/*
 * Builds a board with many kinds of peg and slot, then pictures it twice: with the orb armed and
 * with the orb in flight. The layout comes first, because the prediction is initialized from it
 * and the orb is in turn initialized with that prediction. Pegs and slots are dressed by their
 * position in the lists of children, so the order and counts in the layout text must agree with
 * the code that walks them.
 */
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/Peg.h"
#include "board/prediction/PredictionManager.h"
#include "board/slots/SlotTrigger.h"
#include "platform/text/Text.h"
#include "playtest/verbs/Screens.h"

namespace {

// Coated stays first and keeps its count of 13, since CoatPegs dresses pegs from the front of the
// list: 6 slimes, 2 types, 4 coin piles and 1 buff make 13.
constexpr std::string_view ONE_OF_EACH = R"(
Layout:
  children:
    Coated: { base: RegularPeg, row: { from: [-7, -6], to: [7, -6], count: 13 } }
    Dull: { base: DullPeg, position: [-6, -4.6] }
    Shielded: { base: ShieldedPeg, position: [-4.5, -4.6] }
    Blob: { base: Blob, position: [-3, -4.6] }
    Bomb: { base: Bomb, position: [-1.5, -4.6] }
    Rigged: { base: RiggedBomb, position: [0, -4.6] }
    Bumper: { base: BouncerPeg, position: [1.5, -4.6] }
    Stud: { base: IndestructiblePeg, position: [3, -4.6] }
    Hole: { base: BlackHole, position: [5.5, -4.2] }
    Field: { base: RegularPeg, grid: { from: [-7, 0.5], to: [7, -3], columns: 12, rows: 4, stagger: true } }
)";

// Needs at least 13 pegs, as the iterator is not checked against the end.
void CoatPegs(const std::vector<Ref<Peg>>& pegs) {
    using enum Peg::SlimeType;
    auto peg = pegs.begin();
    for (const auto slime : {Slow, Web, Yolk, BouncySlime, HealSlime, FlameOverlay}) (*peg++)->ApplySlimeToPeg(slime);
    for (const auto role : {Peg::PegType::CRIT, Peg::PegType::RESET}) (*peg++)->ConvertPegToType(role);
    // Four neighbouring pegs, the ninth to the twelfth, receive 1, 2, 4 and 9 coins, one AddCoin
    // call per coin.
    for (const int coins : {1, 2, 4, 9}) {
        for (int coin = 0; coin < coins; ++coin) (*peg)->AddCoin();
        ++peg;
    }
    (*peg)->AddBuff(12);
}

void DealSlots(Studio& studio) {
    const auto slots =
        studio
            .Place(
                "Slots: { children: { Slot: { base: Slot, row: { from: [-6.4, -9.3], to: [6.4, -9.3], count: 5 } } } }")
            ->GetAllInChildren<SlotTrigger>();
    auto slot = slots.begin();
    // One multiplier for each of the five slots in the row, so both counts change together. A
    // label may start inactive, hence the wider search and the switch to active.
    for (const float multiplier : {-2.0f, 2.0f, 1.0f, 2.0f, -1.0f}) {
        (*slot)->GetInChildren<Text>(Search::INCLUDE_INACTIVE)->Object().SetActive(true);
        (*slot++)->SetMultiplier(multiplier);
    }
    // Index 3 is the fourth slot, which was just given the multiplier 2.
    slots[3]->TogglePortal(true, Content::ColorNamed("ember"));
}

const ScreenTour PEGS("pegs", [](Studio& studio) {
    studio.Place("Camera: { position: [0, -2, -10], components: { Camera: { size: 8.2 } } }");
    const auto layout = studio.Place(ONE_OF_EACH);
    const auto prediction = studio.Place("Prediction: { base: Prediction }")->Get<PredictionManager>();
    prediction->Initialize(layout, studio.Place("Frame: { base: BoardFrame }"), nullptr);
    CoatPegs(layout->GetAllInChildren<Peg>());
    DealSlots(studio);

    const auto orb = studio.Place("Orb: { base: BaseOrb, position: [0, 4] }")->Get<PachinkoBall>();
    orb->Init(nullptr, Math::Heading(-32), prediction);
    studio.Step();
    orb->Arm();
    studio.Advance(0.5f);
    studio.Snap("pegs-aiming");

    Entity listener;
    int hits = 0;
    // Subscribes before the shot, so that the first hits are counted too.
    Peg::OnPegActivated.Add(&listener, [&] { ++hits; });
    orb->Fire();
    // One step can activate several pegs and take the count from 3 to 5, so the test is not for
    // exactly 4. The result is ignored: the picture is taken either way.
    studio.StepUntil([&] { return hits >= 4; }, 5);
    studio.Step(5);
    studio.Snap("pegs-in-flight");
});

}  // namespace
