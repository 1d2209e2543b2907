/*
 * Steers the alpha of a canvas group each frame by the current battle state, towards 1 while
 * wanted and towards 0 otherwise.
 */
#include "hud/deck/HiddenAfterBattle.h"

#include "battle/flow/BattleController.h"
#include "platform/ui/CanvasGroup.h"

namespace {
constexpr float FADE_TIME = 0.25f;
}  // namespace

void HiddenAfterBattle::Describe(Fields<HiddenAfterBattle>& fields) {
    fields.Add("_returnsForNavigation", &HiddenAfterBattle::_returnsForNavigation);
}
REGISTER_TYPE(HiddenAfterBattle);

void HiddenAfterBattle::OnLateUpdate() {
    const bool isWanted = IsWanted();
    const auto group = Get<CanvasGroup>();
    // Steps from the present alpha, so a fade can turn back midway. A frame of 0.05 seconds
    // changes it by 0.2.
    group->alpha = std::clamp(group->alpha + (isWanted ? 1 : -1) * Time::Delta() / FADE_TIME, 0.0f, 1.0f);
    // Pointer input is cut at once, before the fade has ended.
    group->catchesPointer = isWanted;
}

bool HiddenAfterBattle::IsWanted() const {
    using enum BattleController::BattleState;
    switch (BattleController::CurrentBattleState) {
        case AWAITING_POST_BATTLE_CONTROLLER:
        case NAVIGATION_COMPLETE: return false;
        case NAVIGATION: return _returnsForNavigation;
        default: return true;
    }
}
