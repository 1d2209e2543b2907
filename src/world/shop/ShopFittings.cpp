/*
 * Moves the shop's counter, lays pegs for unsold offers, and opens the curtain on the room. The
 * counter's slide back depends on the height that its slide in recorded. Blocks are placed by an
 * offer's index in its row, so the null of a sold offer still takes up a place.
 */
#include "world/shop/ShopFittings.h"

#include "board/pegs/PegTraits.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "world/rooms/RoomExit.h"

namespace Scenarios::Shop {

void ShopUIMove::Describe(Fields<ShopUIMove>& fields) {
    fields.Add("animationDuration", &ShopUIMove::animationDuration);
}
REGISTER_TYPE(ShopUIMove);

Ref<Tween> ShopUIMove::MoveIn() {
    constexpr float SHOWN_HEIGHT = -10;
    // MoveBack returns to this height, so MoveIn has to come first, while the counter is at rest
    // out of view.
    startingPos = Get<RectTransform>()->AnchoredPosition().y;
    return SlideTo(SHOWN_HEIGHT)->Eased(Ease::OutQuint);
}

Ref<Tween> ShopUIMove::MoveBack() { return SlideTo(startingPos)->Eased(Ease::InQuint); }

Ref<Tween> ShopUIMove::SlideTo(float height) {
    const auto rect = Get<RectTransform>();
    const Vec2 place(rect->AnchoredPosition().x, height);
    // A slide still running on the same rectangle would compete with the new one for its position.
    Tweens::Stop(rect);
    return Tweens::Value(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, place,
                         animationDuration);
}

void SpawnBlocksToMatchShopItems::Describe(Fields<SpawnBlocksToMatchShopItems>& fields) {
    using Self = SpawnBlocksToMatchShopItems;
    fields.Add("orbBlockPrefab", &Self::orbBlockPrefab)
        .Add("relicBlockPrefab", &Self::relicBlockPrefab)
        .Add("removeOrbRow", &Self::removeOrbRow)
        .Add("pegboardWidth", &Self::pegboardWidth)
        .Add("orbBlockYOffset", &Self::orbBlockYOffset)
        .Add("relicBlockYOffset", &Self::relicBlockYOffset);
}
REGISTER_TYPE(SpawnBlocksToMatchShopItems);

// An odd number of blocks reaches from wall to wall; an even number leaves a gap at each.
void SpawnBlocksToMatchShopItems::SpawnBlocks(const Offers& items, Block block, float yOffset) {
    const bool isOdd = items.size() % 2 == 1;
    const auto count = static_cast<float>(items.size());
    // With a board width of 16 and blocks 2 wide, three offers give span 14 and step 7, so x is
    // -7, 0 and 7. Two offers give span 18 and step 6, so x is -3 and 3, with equal gaps of 4
    // beside and between the blocks.
    const float span = pegboardWidth + (isOdd ? -block->width : block->width);
    // The max keeps a single offer from dividing by zero.
    const float step = span / (isOdd ? std::max(count - 1, 1.0f) : count + 1);
    float x = (isOdd ? 0 : step) - span / 2;
    for (const auto& item : items) {
        if (item)
            Instantiate(block, {.parent = Object(), .position = Vec3(x, removeOrbRow->Position().y + yOffset, 0)});
        // Advances past sold offers too, so the other blocks keep their places.
        x += step;
    }
}

}  // namespace Scenarios::Shop

namespace Scenarios {

void ShopScenarioController::Describe(Fields<ShopScenarioController>& fields) {
    fields.Add("introFadeTime", &ShopScenarioController::introFadeTime)
        .Add("curtain", &ShopScenarioController::curtain)
        .Add("shopUI", &ShopScenarioController::shopUI);
}
REGISTER_TYPE(ShopScenarioController);

void ShopScenarioController::OnCreated() {
    shopUI->SetActive(false);
    RoomExit::OpenCurtain(curtain, introFadeTime);
}

}  // namespace Scenarios
