/*
 * Handles an orb that enters a slot: it is either sent back to the top, or the slot's index is
 * announced and its multiplier text flashes. ShouldTeleport makes that choice and counts the
 * portal's uses, Teleport reads the count to fade a spent portal, and TogglePortal sets it back to
 * zero. The multiplier is only stored and shown here; applying it is left to listeners.
 */
#include "board/slots/SlotTrigger.h"

#include "battle/flow/BattleController.h"
#include "board/abilities/OrbAdvisers.h"
#include "board/orbs/PachinkoBall.h"
#include "board/prediction/Dummiables.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "run/data/StaticGameData.h"

namespace {

constexpr int PORTAL_USAGE_LIMIT = 3;
constexpr float PORTAL_FADE_TIME = 0.65f;

}  // namespace

void SlotTrigger::Describe(Fields<SlotTrigger>& fields) {
    fields.Add("index", &SlotTrigger::index)
        .Add("slotGradient", &SlotTrigger::slotGradient)
        .Add("damageFlames", &SlotTrigger::damageFlames)
        .Add("goodColor", &SlotTrigger::goodColor)
        .Add("badColor", &SlotTrigger::badColor);
}
REGISTER_TYPE(SlotTrigger);

void SlotTrigger::OnCreated() {
    // FlashText returns to this colour, so it is read before any flash can change it.
    if (const auto text = SlotText()) _originalColor = text->color;
}

void SlotTrigger::OnActivated() { Listen(BattleController::OnVictory, &SlotTrigger::DisablePortal); }

// Inactive texts are included, so a multiplier can be set while its text is hidden.
Ref<Text> SlotTrigger::SlotText() const { return GetInChildren<Text>(Search::INCLUDE_INACTIVE); }

void SlotTrigger::SetMultiplier(float multiplier) {
    const bool burns = multiplier < 0;
    // The size of a negative value does not matter: -1 and -2 both store 0.5, show "x0.5" and
    // light the flames.
    _multiplier = burns ? DAMAGE_SLOT_MULTIPLIER : multiplier;
    if (damageFlames) damageFlames->SetActive(burns);
    if (const auto text = SlotText()) text->SetText(fmt::format("x{}", _multiplier));
}

void SlotTrigger::TogglePortal(bool on, Color portalColor) {
    _isPortal = on;
    // Every toggle grants the full number of uses again.
    _portalUsageCount = 0;
    if (!slotGradient) return;
    // A fade still running would go on changing the colour set on the next line.
    Tweens::Stop(slotGradient);
    slotGradient->color = portalColor;
    slotGradient->SetEnabled(on);
}

void SlotTrigger::OnTriggerEntered(Collider& other) {
    const auto orb = other.Get<PachinkoBall>();
    // A slot's copy in the prediction must not announce a shot that has not happened.
    if (!orb || IsInPrediction(Object())) return;
    if (ShouldTeleport(*orb)) return Teleport(*orb);
    onSlotTriggerActivated(index);
    if (BattleController::AwaitingShotCompletion()) FlashText();
}

bool SlotTrigger::ShouldTeleport(const PachinkoBall& orb) {
    // The count goes up only when the first two conditions hold, so their order matters. Entries
    // with a count of 0, 1 and 2 teleport; the fourth does not. The orb's own ability is asked
    // only when the portal declines.
    if (BattleController::AwaitingShotCompletion() && _isPortal && _portalUsageCount++ < PORTAL_USAGE_LIMIT)
        return true;
    const auto teleporter = orb.Get<Battle::Pachinko::BallBehaviours::TeleportToTop>();
    return teleporter && teleporter->CanTeleport();
}

void SlotTrigger::Teleport(PachinkoBall& orb) const {
    const Vec3 position = orb.Object().Position();
    orb.TeleportTo({position.x, StaticGameData::battleYBounds.y, position.z});
    if (const auto source = Get<AudioSource>()) source->Play();
    // ShouldTeleport has already counted this use, so the fade begins with the third one.
    if (_portalUsageCount >= PORTAL_USAGE_LIMIT && slotGradient) Tweens::Fade(slotGradient, 0, PORTAL_FADE_TIME);
}

void SlotTrigger::FlashText() const {
    constexpr float NEARLY_ONE = 0.05f;
    constexpr float CHANGE_TIME = 0.1f;
    constexpr float GOOD_HOLD_TIME = 0.25f;
    constexpr float BAD_HOLD_TIME = 0.45f;

    const auto text = SlotText();
    // A multiplier within 0.05 of 1 changes too little to be pointed out.
    if (!text || !text->IsActiveAndEnabled() || std::abs(_multiplier - 1) <= NEARLY_ONE) return;
    const bool isGood = _multiplier > 1;
    // Ends an earlier flash, or two sequences would compete for the colour. A good flash takes
    // 0.45 seconds in all, a bad one 0.65.
    Tweens::Stop(text);
    Tweens::Sequence(text)
        ->Add(Tweens::Tint(text, isGood ? goodColor : badColor, CHANGE_TIME))
        ->Pause(isGood ? GOOD_HOLD_TIME : BAD_HOLD_TIME)
        ->Add(Tweens::Tint(text, _originalColor, CHANGE_TIME));
}
