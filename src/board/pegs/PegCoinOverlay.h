#pragma once

#include "board/prediction/Dummiables.h"
#include "platform/core/ClassWide.h"

namespace Battle::PegBehaviour {

/// The stack of coins on a peg, which pays out one coin at a time.
class PegCoinOverlay : public Pachinko::Obstacles::DisableFromPrediction {
public:
    /// With the peg's centre.
    static inline Event<Vec3> OnCoinCollected;
    /// The collections that are still paying out.
    static inline int& ongoingCoinCollections = ClassWide(0);

    /// Adds one basic peg hit to the shot, for a coin from the peg that stands there.
    static void ScoreCoinAsHit(Vec3 pegCenter);

    int NumCoins() const { return _numCoins; }
    void AddCoins(int count);
    void CollectCoin() { CollectCoins(1); }
    /// A negative count takes all.
    void CollectCoins(int count = -1);
    /// The coins of a crit or refresh peg are hidden, and still paid.
    void ToggleGuardingSpecialPeg(bool isSpecial);
    void UpdateAlpha(float alpha);
    void EndBattleFadeOut(float seconds);

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Routine PayOut(int count);
    void PayCoin();
    void Finish();
    void ShowStack();
    Ref<Peg> OwnPeg() const { return GetInParents<Peg>(); }

    int _numCoins = 0;
    bool _onSpecialPeg = false;
    int _coinsOwed = 0;
    int _runningCollections = 0;
};

/// Sends a coin hopping off each peg that pays one.
class CoinCollectAnimationSpawner : public Component {
private:
    void OnActivated() override;
    void SendCoin(Vec3 position) const;
};

}  // namespace Battle::PegBehaviour
