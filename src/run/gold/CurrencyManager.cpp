/*
 * Keeps the gold in one object that survives scene changes, and tells listeners of each change
 * once the purse is updated.
 */
#include "run/gold/CurrencyManager.h"

#include <limits>

namespace Currency {
namespace {

/// A purse read from a save may hold any number.
int Saturated(std::int64_t amount) {
    return static_cast<int>(
        Math::Clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

REGISTER_TYPE(CurrencyManager);

Ref<CurrencyManager> CurrencyManager::Instance() {
    return _instance ? _instance : SceneObject::Create("CurrencyManager")->Add<CurrencyManager>();
}

void CurrencyManager::OnCreated() {
    // A second manager removes itself, so the first keeps its gold.
    if (_instance) return Object().Destroy();
    _instance = this;
    Object().KeepAcrossScenes();
}

void CurrencyManager::AddGold(int amount, bool silent) {
    // Added in 64 bits, since 2147483647 + 1 would overflow an int; the purse stays at 2147483647
    // instead.
    const int before = std::exchange(_goldAmount, Saturated(std::int64_t{_goldAmount} + amount));
    OnGoldAdded(before, amount, silent);
}

void CurrencyManager::RemoveGold(int amount, bool silent) {
    const int before = std::exchange(_goldAmount, Saturated(std::int64_t{_goldAmount} - amount));
    OnGoldRemoved(before, Saturated(-std::int64_t{amount}), silent);
}

}  // namespace Currency
