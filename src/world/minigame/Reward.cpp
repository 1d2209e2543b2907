/*
 * Hands an orb to the deck or a relic to the relic manager, and takes the picture and tooltip from
 * the held object on each call instead of keeping copies.
 */
#include "world/minigame/Reward.h"

#include "battle/attacks/Attack.h"
#include "hud/tooltips/OrbUIUtils.h"
#include "hud/tooltips/TooltipManager.h"
#include "run/deck/DeckManager.h"
#include "run/relics/RelicManager.h"

using NubbinUI::UIUtils::OrbUIUtils::GetOrbVisuals;

namespace Nubbin::PegMinigame {

// Hides through the shared tooltip manager and names no prize.
void Reward::DisableTooltip() const { TooltipManager::Instance->HideTooltip(); }

// The orb must exist and carry an Attack, since it is refreshed right here; DrawTooltip later
// shows that same component.
OrbReward::OrbReward(Ref<SceneObject> orb, Ref<DeckManager> deckManager) : _orb(orb), _deckManager(deckManager) {
    _orb->Get<Battle::Attacks::Attack>()->UpdateBattleParameters();
}

void OrbReward::Grant() const { _deckManager->AddOrbToDeck(_orb); }
Ref<Sprite> OrbReward::GetSprite() const { return GetOrbVisuals(_orb).sprite; }
Color OrbReward::GetSpriteColor() const { return GetOrbVisuals(_orb).color; }
// The visuals hold a single scale, which is spread over all three axes.
Vec3 OrbReward::GetSpriteLocalScale() const { return Vec3(GetOrbVisuals(_orb).scale); }

void OrbReward::DrawTooltip(Vec2 position) const {
    TooltipManager::Instance->ShowTooltipOrb(_orb->Get<Battle::Attacks::Attack>(), position, {0, 1}, true);
}

void RelicReward::Grant() const { _relicManager->AddRelic(_relic); }
Ref<Sprite> RelicReward::GetSprite() const { return _relic->sprite; }

void RelicReward::DrawTooltip(Vec2 position) const {
    TooltipManager::Instance->ShowTooltipRelic(_relic, position, {1, 1}, true);
}

}  // namespace Nubbin::PegMinigame
