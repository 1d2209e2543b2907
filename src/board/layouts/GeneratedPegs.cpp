/*
 * Reads the area that a layout's sprite marks, and registers generated pegs with the battle,
 * sorted into bombs and other pegs.
 */
#include "board/layouts/GeneratedPegs.h"

#include "battle/flow/BattleController.h"
#include "board/pegs/Bomb.h"
#include "platform/render/SpriteRenderer.h"

namespace Battle::PegBehaviour {

Bounds TakeMarkedArea(const SceneObject& layout) {
    const auto marker = layout.Get<SpriteRenderer>();
    if (!marker) return {};

    marker->SetEnabled(false);
    // Only the size comes from the sprite; the area is centred on the layout's own position.
    return Bounds::Around(layout.Position(), marker->WorldBounds().Size());
}

void HandToBattle(const std::vector<Ref<Peg>>& pegsAndBombs) {
    const auto battle = Scenes::Find<BattleController>();
    if (!battle) return;

    std::vector<Ref<Peg>> pegs;
    std::vector<Ref<Bomb>> bombs;
    for (const auto& peg : pegsAndBombs) {
        if (const auto bomb = peg.As<Bomb>()) {
            bombs.push_back(bomb);
        } else {
            pegs.push_back(peg);
        }
    }
    // Either group is passed on only when it has members, so a layout without bombs makes no
    // AddBombs call.
    if (!pegs.empty()) battle->AddPegs(pegs);
    if (!bombs.empty()) battle->AddBombs(bombs);
}

}  // namespace Battle::PegBehaviour
