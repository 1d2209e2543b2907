/*
 * Keeps the number of falling orbs level with the number of unlocked classes. TopUp sends a
 * request with a drop point, and the answer comes back as an event: either a character's drop
 * animation, which makes the orb here, or a failure, which leads to a delayed retry. When an orb
 * is destroyed, TopUp runs again and the loop goes on. The two counters, orbs on the board and
 * requests pending, must stay exact, since their sum alone decides whether to ask for more.
 */
#include "frontend/menu/MainMenuRandomOrbDrop.h"

#include "board/abilities/OrbMarkers.h"
#include "board/layouts/RandomPegField.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/Peg.h"
#include "frontend/menu/CharacterSelectController.h"
#include "frontend/menu/SelectableCharacter.h"
#include "run/deck/OrbPool.h"

namespace NubbinUI::MainMenu {

namespace {
constexpr int STARTING_REFRESH_PEGS = 2;
constexpr int MOST_FAILURES = 10;
/// How far off a peg's middle an orb may fall, both ways together.
constexpr float DROP_SPREAD = 0.06f;
// Seconds.
constexpr float FIRST_DROP_INTERVAL = 0.3f;
constexpr float RETRY_DELAY = 0.65f;
constexpr float RELEASE_DELAY = 0.1f;
}  // namespace

void MainMenuRandomOrbDrop::Describe(Fields<MainMenuRandomOrbDrop>& fields) {
    fields.Add("availableOrbs", &MainMenuRandomOrbDrop::availableOrbs)
        .Add("yDropOffset", &MainMenuRandomOrbDrop::yDropOffset)
        .Add("_pegFields", &MainMenuRandomOrbDrop::_pegFields);
}
REGISTER_TYPE(MainMenuRandomOrbDrop);

void MainMenuRandomOrbDrop::OnActivated() {
    Listen(RequestBoardReset, &MainMenuRandomOrbDrop::ResetBoard);
    Listen(Peg::OnPegActivated, [this](Peg::PegType type, Ref<Peg>) {
        if (type == Peg::PegType::RESET) ResetBoard();
    });
    Listen(SelectableCharacter::OnDropOrbAnimationTrigger, &MainMenuRandomOrbDrop::DropPachinkoBall);
    Listen(CharacterSelectController::OnOrbDropRequestFailed, &MainMenuRandomOrbDrop::OrbDropRequestFailed);
    // An additional ball settles no request. It only raises numPachinkoBalls, to match the
    // decrease that comes when it is destroyed.
    Listen(PachinkoBall::OnAdditionalPachinkoBallCreated, &MainMenuRandomOrbDrop::HandlePachinkoBallCreated);
    Listen(PachinkoBall::OnPachinkoBallDestroyed,
           [this](Ref<PachinkoBall> orb) { HandlePachinkoDestroyed(orb->Object()); });
}

Routine MainMenuRandomOrbDrop::StartDropping() {
    co_await NextFrame();  // the fields make their pegs in their own first run
    for (const auto& field : _pegFields) {
        for (int i = 0; i < STARTING_REFRESH_PEGS; ++i) field->ConvertRandomPegToReset();
    }
    // Must be set before the first TopUp, because a request sends the point chosen earlier and
    // only then picks the next.
    _nextOrbPos = GetSpawnPos();
    // Spreads the first requests out: with 4 classes they go at about 0.3, 0.6, 0.9 and 1.2
    // seconds.
    for (int i = 0; i < CharacterSelectController::NumClassesUnlocked; ++i) {
        co_await Seconds(FIRST_DROP_INTERVAL);
        TopUp();
    }
}

Routine MainMenuRandomOrbDrop::WaitAndRequest() {
    co_await Seconds(RETRY_DELAY);
    TopUp();
}

Vec3 MainMenuRandomOrbDrop::GetSpawnPos() const {
    const float pegX = Random::Pick(_pegFields)->GetRandomPegPosition().x;
    // A random value of 0.75 shifts the orb by 0.25 * 0.06 = 0.015 from the peg's middle.
    return {pegX + (Random::Value() - 0.5f) * DROP_SPREAD, Object().Position().y + yDropOffset, 0};
}

void MainMenuRandomOrbDrop::RequestPachinkoDrop() {
    // Counted before it is sent, so that a listener that answers within the call lowers a count
    // that already includes it.
    ++_numDropRequests;
    OnPachinkoBallDropRequest(_nextOrbPos);
    _nextOrbPos = GetSpawnPos();
}

// Orbs that are already on their way count, or every drop would ask for another and the board overfill.
void MainMenuRandomOrbDrop::TopUp() {
    // With 3 classes, 2 orbs falling and 1 request pending make 3, so nothing is sent.
    if (numPachinkoBalls + _numDropRequests < CharacterSelectController::NumClassesUnlocked) RequestPachinkoDrop();
}

void MainMenuRandomOrbDrop::DropPachinkoBall(Vec2 position) {
    // The request turns into an orb: it leaves this count here and joins numPachinkoBalls below,
    // before TopUp adds the two up.
    --_numDropRequests;
    _numFailures = 0;
    const auto object =
        Instantiate(availableOrbs->GetRandomOrbs(1).at(0), {.position = Vec3(position, 0), .rotation = 0});
    const auto orb = object->Get<PachinkoBall>();
    const auto multiball = object->Get<Multiball>();
    orb->multiballLevel = multiball ? multiball->multiballLevel : 0;
    orb->FireForce = 0;
    orb->isBattleOrb = false;
    orb->SilenceLaunch();

    ++numPachinkoBalls;
    TopUp();
    orb->WaitAndFire(RELEASE_DELAY);
}

void MainMenuRandomOrbDrop::OrbDropRequestFailed() {
    --_numDropRequests;
    // Failures 1 to 10 in a row each lead to a retry, and the 11th is dropped. A later TopUp, such
    // as after an orb is destroyed, can still ask again, and a successful drop sets the count back
    // to 0.
    if (_numFailures >= MOST_FAILURES) {
        return Log::Warning("Random Orb Drop Failure count too high: {0}. Cancelling request.", _numFailures);
    }
    ++_numFailures;
    Run(WaitAndRequest());
}

void MainMenuRandomOrbDrop::HandlePachinkoDestroyed(SceneObject& orb) {
    orb.Destroy();
    --numPachinkoBalls;
    TopUp();
}

void MainMenuRandomOrbDrop::ResetBoard() {
    for (const auto& field : _pegFields) {
        field->ResetAllPegs();
        field->ConvertRandomPegToReset();
    }
}

}  // namespace NubbinUI::MainMenu
