/*
 * Keeps a peg's coins and pays them out over time. Collecting moves coins from the stack to a debt
 * at once, and a routine then pays the debt coin by coin; if the overlay is switched off early,
 * the rest is paid on the spot. Each payment raises OnCoinCollected, which the spawner below
 * answers with a hopping coin. The count of running collections is shared by all overlays, so each
 * must take back exactly what it added.
 */
#include "board/pegs/PegCoinOverlay.h"

#include "battle/flow/BattleController.h"
#include "common/ObjectPool.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "run/gold/CurrencyManager.h"
#include "run/relics/RelicManager.h"

namespace Battle::PegBehaviour {

using Relics::RelicEffect;

namespace {

constexpr float MULTI_COIN_COLLECTION_DELAY = 0.35f;
constexpr int NAVIGATION_COIN_WORTH = 4;
constexpr float DAMAGE_TEXT_RISE = 0.5f;

}  // namespace

REGISTER_TYPE(PegCoinOverlay);

void PegCoinOverlay::OnActivated() { ShowStack(); }

void PegCoinOverlay::OnDeactivated() {
    // The routines that owed coins end with the activation. A scene that is being unloaded pays nothing.
    StopAllRoutines();
    // The stopped routines can no longer lower the shared count, so it is done for them: with 3
    // running in all and 2 of them here, 1 remains.
    ongoingCoinCollections = std::max(ongoingCoinCollections - std::exchange(_runningCollections, 0), 0);
    while (_coinsOwed > 0 && !IsDestroyed()) PayCoin();
}

void PegCoinOverlay::AddCoins(int count) {
    _numCoins += count;
    ShowStack();
    // Changes no buff, but lets the peg hide its buff text behind the coins.
    OwnPeg()->AddBuff(0);
}

void PegCoinOverlay::CollectCoins(int count) {
    if (_numCoins == 0) return;
    // With 3 coins, a count of -1 or 5 takes 3, and a count of 2 takes 2.
    const int taken = count < 0 ? _numCoins : std::min(count, _numCoins);
    // The coins leave the stack before they are paid, so a second collection during the payout
    // cannot take them again.
    _numCoins -= taken;
    _coinsOwed += taken;
    ShowStack();

    if (Object().IsActive()) {
        Run(PayOut(taken));
        return;
    }
    Log::Warning("Attempting to collect coins from disabled peg");
    while (_coinsOwed > 0) PayCoin();
    Finish();
}

// Three coins are paid at 0, 0.35 and 0.7 seconds. The wait also follows the last one, so the
// collection counts as running until 1.05 seconds.
Routine PegCoinOverlay::PayOut(int count) {
    ++ongoingCoinCollections;
    ++_runningCollections;
    for (int coin = 0; coin < count; ++coin) {
        PayCoin();
        co_await Seconds(MULTI_COIN_COLLECTION_DELAY);
    }
    ongoingCoinCollections = std::max(ongoingCoinCollections - 1, 0);
    // Payouts can overlap, and only the last to end may close the overlay.
    if (--_runningCollections == 0) Finish();
}

void PegCoinOverlay::PayCoin() {
    --_coinsOwed;
    const auto peg = OwnPeg();
    // The relic replaces the gold only; the steps below still run for the coin.
    if (!peg->RelicOwned(RelicEffect::CONVERT_COIN_TO_DAMAGE)) {
        const bool isNavigating = BattleController::CurrentBattleState == BattleController::BattleState::NAVIGATION;
        const bool isWorthMore = isNavigating && peg->RelicFires(RelicEffect::INCREASED_NAV_GOLD);
        Currency::CurrencyManager::Instance()->AddGold(isWorthMore ? NAVIGATION_COIN_WORTH : 1);
    }
    if (BattleController::AwaitingShotCompletion() && peg->RelicFires(RelicEffect::GOLD_ADDS_TO_DAMAGE)) {
        ScoreCoinAsHit(peg->GetCenterOfPeg());
    }
    OnCoinCollected(peg->GetCenterOfPeg());
}

void PegCoinOverlay::ScoreCoinAsHit(Vec3 pegCenter) {
    BattleController::OnAdditionalBasicPegRequested(pegCenter + Vec3(0, DAMAGE_TEXT_RISE, 0));
    Peg::OnPegAudioRequest(Peg::PegType::REGULAR);
}

void PegCoinOverlay::Finish() {
    // Coins may have been added while the payout ran, and they keep the overlay open.
    if (_numCoins > 0) return;
    Object().SetActive(false);
    OwnPeg()->AddBuff(0);
}

void PegCoinOverlay::ToggleGuardingSpecialPeg(bool isSpecial) {
    _onSpecialPeg = isSpecial;
    ShowStack();
}

// A single coin shows the sprite alone, and from two on the number joins it. On a crit or refresh
// peg both stay hidden.
void PegCoinOverlay::ShowStack() {
    Get<SpriteRenderer>()->SetEnabled(_numCoins > 0 && !_onSpecialPeg);
    Get<Animator>()->SetInt("num_coins", _numCoins);
    const auto text = GetInChildren<Text>(Search::INCLUDE_INACTIVE);
    text->SetText(std::to_string(_numCoins));
    text->SetEnabled(_numCoins >= 2 && !_onSpecialPeg);
}

void PegCoinOverlay::UpdateAlpha(float alpha) { Get<SpriteRenderer>()->SetAlpha(alpha); }

void PegCoinOverlay::EndBattleFadeOut(float seconds) {
    Get<Animator>()->SetInt("num_coins", 0);
    Tweens::Fade(Get<SpriteRenderer>(), 0, seconds);
    Tweens::Fade(GetInChildren<Text>(Search::INCLUDE_INACTIVE), 0, seconds);
}

REGISTER_TYPE(CoinCollectAnimationSpawner);

void CoinCollectAnimationSpawner::OnActivated() {
    Listen(PegCoinOverlay::OnCoinCollected, &CoinCollectAnimationSpawner::SendCoin);
}

void CoinCollectAnimationSpawner::SendCoin(Vec3 position) const {
    const Vec2 GOLD_COUNTER{14, 10};
    constexpr float HOP_HEIGHT = 0.8f;
    constexpr float HOP_TIME = 0.65f;

    const auto coin = Get<ObjectPool>()->GetPooledObject();
    if (!coin) return;
    // A pooled coin may still be in an earlier hop, whose end would switch it off in the middle of
    // this one.
    Tweens::Stop(coin);
    coin->SetPosition(position);
    coin->SetActive(true);
    // The coin lands one unit away in the direction of the counter: from (2, 10) it comes down at
    // (3, 10).
    const Vec3 landing = position + Vec3(Math::Unit(GOLD_COUNTER - Vec2(position)), 0);
    Tweens::Jump(coin, landing, HOP_HEIGHT, 1, HOP_TIME)->Then(this, [coin] { coin->SetActive(false); });
    if (const auto animator = coin->Get<Animator>()) animator->Restart();
}

}  // namespace Battle::PegBehaviour
