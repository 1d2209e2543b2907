#include "hud/deck/TurnLabel.h"

#include "battle/flow/BattleController.h"
#include "hud/deck/DeckInfoManager.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float POP_SCALE = 0.7f;
constexpr float POP_TIME = 0.25f;

}  // namespace

void TurnLabel::Caption::Describe(Fields<Caption>& fields) {
    fields.Add("term", &Caption::term).Add("color", &Caption::color);
}

void TurnLabel::Describe(Fields<TurnLabel>& fields) {
    fields.Add("_label", &TurnLabel::_label)
        .Add("_aiming", &TurnLabel::_aiming)
        .Add("_attacking", &TurnLabel::_attacking)
        .Add("_enemies", &TurnLabel::_enemies)
        .Add("_reloading", &TurnLabel::_reloading)
        .Add("_over", &TurnLabel::_over)
        .Add("_navigating", &TurnLabel::_navigating);
}
REGISTER_TYPE(TurnLabel);

void TurnLabel::OnLateUpdate() {
    const Caption* caption = CaptionNow();
    if (!caption || caption == _shown) return;

    _shown = caption;
    _label->SetTerm(caption->term.key);
    _label->color = caption->color;
    Tweens::Stop(_label->Object());
    Tweens::Scale(_label->Object(), 1.0f, POP_TIME)->From(POP_SCALE)->Eased(Ease::OutBack);
}

const TurnLabel::Caption* TurnLabel::CaptionNow() const {
    using enum BattleController::BattleState;
    switch (BattleController::CurrentBattleState) {
        case AWAITING_SHOT: return &_aiming;
        case AWAITING_SHOT_COMPLETION: return &_attacking;
        case AWAITING_ENEMY_MOVEMENT: return &_enemies;
        case AWAITING_POST_BATTLE_CONTROLLER: return &_over;
        case NAVIGATION: return &_navigating;
        default: return DeckInfoManager::animating ? &_reloading : nullptr;
    }
}
