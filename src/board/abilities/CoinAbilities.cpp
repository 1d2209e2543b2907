/*
 * Puts coins on pegs and turns collected coins into extra hits, both in answer to the orb's peg
 * hits. The coins are read at the moment of the hit, and a routine then pays the extra hits out
 * one by one.
 */
#include "board/abilities/CoinAbilities.h"

#include "board/abilities/OrbMarkers.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/PegCoinOverlay.h"

namespace Battle::Pachinko::BallBehaviours::Coins {
namespace {

constexpr float SECONDS_BETWEEN_COIN_HITS = 0.25f;

}  // namespace

void AddCoinsToHitPegs::Describe(Fields<AddCoinsToHitPegs>& fields) {
    fields.Add("addToFirstPeg", &AddCoinsToHitPegs::addToFirstPeg)
        .Add("hitsUntilAdd", &AddCoinsToHitPegs::hitsUntilAdd);
}
REGISTER_TYPE(AddCoinsToHitPegs);

void AddCoinsToHitPegs::OnLoaded() { SetOrbParameter(*this, "HIT_COUNT", hitsUntilAdd); }

void AddCoinsToHitPegs::HandlePegHit(Ref<Peg> peg) {
    // Qualifies is asked first, so a peg it refuses does not advance the count. With hitsUntilAdd
    // at 10 the coin falls on the 10th qualifying hit, or on the 1st and 11th with addToFirstPeg.
    if (Qualifies(*peg) && _currentHits.Count(hitsUntilAdd, addToFirstPeg)) peg->AddCoin();
}

bool AddCoinsToHitPegs::Qualifies(const Peg& peg) const {
    if (peg.IsSpecialPeg() || peg.pegType == Peg::PegType::BOMB) return false;

    const auto sparing = Get<DontPopSpecialPegsOnHit>();
    const bool sparesCoins = sparing && (sparing->ignorePegsWithCoins || sparing->dontPopPegsWithCoins);
    return !sparesCoins || peg.NumCoins() == 0;
}

void CoinsContributeToDamage::Describe(Fields<CoinsContributeToDamage>& fields) {
    fields.Add("coinDmgMod", &CoinsContributeToDamage::coinDmgMod);
}
REGISTER_TYPE(CoinsContributeToDamage);

void CoinsContributeToDamage::OnLoaded() { SetOrbParameter(*this, "COIN_DMG", coinDmgMod); }

void CoinsContributeToDamage::OnActivated() {
    // The base listens for OnPachinkoBallPegHit; slime-only pegs report through another event,
    // which feeds the same handler.
    PegHitAbility::OnActivated();
    if (const auto orb = Orb()) Listen(orb->OnPachinkoBallSlimeOnlyPegHit, &CoinsContributeToDamage::HandlePegHit);
}

void CoinsContributeToDamage::HandlePegHit(Ref<Peg> peg) {
    const int coins = peg->NumCoins();
    if (coins < 1) return;

    // A peg that stays up counts as one coin. With 3 coins and coinDmgMod 2, a popping peg grants
    // 6 hits and a standing one 2.
    const int collected = peg->ShouldPopPegOnHit() ? coins : 1;
    Run(GrantHits(collected * coinDmgMod, peg->GetCenterOfPeg()));
}

Routine CoinsContributeToDamage::GrantHits(int count, Vec3 pegCenter) {
    for (int hit = 0; hit < count; ++hit) {
        co_await Seconds(SECONDS_BETWEEN_COIN_HITS);
        PegBehaviour::PegCoinOverlay::ScoreCoinAsHit(pegCenter);
    }
}

}  // namespace Battle::Pachinko::BallBehaviours::Coins
