#pragma once

#include "platform/scene/Component.h"

namespace Currency {

/// The run's purse. It can go below zero: whoever sells tests the price first.
class CurrencyManager : public Component {
public:
    /// The amount before, the signed change, and whether to show it without effects.
    using CurrencyEvent = Event<int, int, bool>;

    static inline CurrencyEvent OnGoldAdded;
    static inline CurrencyEvent OnGoldRemoved;

    /// Made on first use, and kept across scenes.
    static Ref<CurrencyManager> Instance();

    int GoldAmount() const { return _goldAmount; }
    bool CanAfford(int amount) const { return _goldAmount >= amount; }
    void AddGold(int amount, bool silent = false);
    void RemoveGold(int amount, bool silent = false);
    void ClearGold() { RemoveGold(_goldAmount, true); }

private:
    void OnCreated() override;

    static inline Ref<CurrencyManager> _instance;
    int _goldAmount = 0;
};

}  // namespace Currency
