/*
 * Small independent behaviours that hide, nudge, measure or light up scene objects.
 */
#include "board/pegs/PegTraits.h"

#include "board/prediction/Dummiables.h"
#include "platform/render/SpriteRenderer.h"

namespace Battle::PegBehaviour {

REGISTER_TYPE(InvisibleOnAwake);
REGISTER_TYPE(OffsetPositionOnStart);
REGISTER_TYPE(PreventRotation);

void InvisibleOnAwake::OnCreated() {
    if (const auto renderer = Get<SpriteRenderer>()) renderer->SetAlpha(0);
}

void OffsetPositionOnStart::OnFirstRun() {
    constexpr float LONGEST_NUDGE = 0.25f;
    // The nudge is at most 0.25 in any direction. Prediction copies skip it, as a random offset of
    // their own would part them from the real pegs.
    if (!IsInPrediction(Object()))
        Object().SetPosition(Vec2(Object().Position()) + Random::InUnitCircle() * LONGEST_NUDGE);
}

void PegBlock::Describe(Fields<PegBlock>& fields) { fields.Add("width", &PegBlock::width); }
REGISTER_TYPE(PegBlock);

void FireworkMovement::Describe(Fields<FireworkMovement>& fields) {
    fields.Add("gameObjects", &FireworkMovement::gameObjects)
        .Add("timeBetweenToggle", &FireworkMovement::timeBetweenToggle)
        .Add("prevActiveIndex", &FireworkMovement::prevActiveIndex);
}
REGISTER_TYPE(FireworkMovement);

void FireworkMovement::OnUpdate() {
    const int count = static_cast<int>(gameObjects.size());
    // Three objects give four steps of 0.8: at time 0 the index is -1 and all are dark, at 2.5 it
    // is 2 and all are lit, at 3.3 it is -1 again.
    const int lastLit = Math::FloorToInt(static_cast<float>(Time::Now()) / timeBetweenToggle) % (count + 1) - 1;
    if (std::exchange(prevActiveIndex, lastLit) == lastLit) return;
    for (int i = 0; i < count; ++i) gameObjects[i]->SetActive(i <= lastLit);
}

}  // namespace Battle::PegBehaviour
