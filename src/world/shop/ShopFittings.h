#pragma once

#include "platform/scene/Component.h"
#include "world/shop/PurchasableItems.h"

class Image;
class Tween;
namespace Battle::PegBehaviour {
class PegBlock;
}

namespace Scenarios::Shop {

/// Slides the shop's counter in and out.
class ShopUIMove : public Component {
public:
    static void Describe(Fields<ShopUIMove>& fields);

    Ref<Tween> MoveIn();
    Ref<Tween> MoveBack();

    float animationDuration = 2.5f;

private:
    Ref<Tween> SlideTo(float height);

    float startingPos = 0;
};

/// Turns every offer that was left unsold into a block of pegs, where its card stood.
class SpawnBlocksToMatchShopItems : public Component {
public:
    using Block = Ref<Battle::PegBehaviour::PegBlock>;

    static void Describe(Fields<SpawnBlocksToMatchShopItems>& fields);

    void SpawnOrbBlocks(const Offers& orbs) { SpawnBlocks(orbs, orbBlockPrefab, orbBlockYOffset); }
    void SpawnRelicBlocks(const Offers& relics) { SpawnBlocks(relics, relicBlockPrefab, relicBlockYOffset); }
    void ToggleRemoveOrbRow(bool orbRemoved) { removeOrbRow->SetActive(!orbRemoved); }

    Block orbBlockPrefab, relicBlockPrefab;
    /// The pegs that stand for the removal service. The blocks' heights count from theirs.
    Ref<SceneObject> removeOrbRow;
    float pegboardWidth = 16;
    float orbBlockYOffset = 0;
    float relicBlockYOffset = -2;

private:
    void SpawnBlocks(const Offers& items, Block block, float yOffset);
};

}  // namespace Scenarios::Shop

namespace Scenarios {

/// Opens the curtain on the shop, and allows pausing once it is open.
class ShopScenarioController : public Component {
public:
    static void Describe(Fields<ShopScenarioController>& fields);

    float introFadeTime = 0.6f;
    Ref<Image> curtain;
    Ref<SceneObject> shopUI;

private:
    void OnCreated() override;
};

}  // namespace Scenarios
