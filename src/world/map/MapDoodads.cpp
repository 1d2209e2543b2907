/*
 * Dresses the map's scenery. One component waits for the map's return event and sets windows,
 * shadow, light and natural light to match the background index it carries; the other copies a
 * renderer's current sprite into a mask on each late update.
 */
#include "world/map/MapDoodads.h"

#include "platform/render/SpriteRenderer.h"
#include "world/map/MapController.h"

void CastleTimeOfDayManager::Describe(Fields<CastleTimeOfDayManager>& fields) {
    using Self = CastleTimeOfDayManager;
    fields.Add("flatWindowDaySprite", &Self::flatWindowDaySprite)
        .Add("flatWindowEveningSprite", &Self::flatWindowEveningSprite)
        .Add("flatWindowNightSprite", &Self::flatWindowNightSprite)
        .Add("angledWindowDaySprite", &Self::angledWindowDaySprite)
        .Add("angledWindowEveningSprite", &Self::angledWindowEveningSprite)
        .Add("angledWindowNightSprite", &Self::angledWindowNightSprite)
        .Add("flatWindowRenderers", &Self::flatWindowRenderers)
        .Add("angledWindowRenderers", &Self::angledWindowRenderers)
        .Add("naturalLight", &Self::naturalLight)
        .Add("shadowDayTint", &Self::shadowDayTint)
        .Add("shadowEveningTint", &Self::shadowEveningTint)
        .Add("shadowNightTint", &Self::shadowNightTint)
        .Add("shadowRenderer", &Self::shadowRenderer)
        .Add("lightDayTint", &Self::lightDayTint)
        .Add("lightEveningTint", &Self::lightEveningTint)
        .Add("lightNightTint", &Self::lightNightTint)
        .Add("lightRenderer", &Self::lightRenderer);
}
REGISTER_TYPE(CastleTimeOfDayManager);

void CastleTimeOfDayManager::OnActivated() {
    // ContinueRun raises this event with the restored background index, so listening has to begin
    // before that for a continued run to get its time of day.
    Listen(Map::MapController::OnMapReturnEvent, &CastleTimeOfDayManager::SetDaytime);
}

void CastleTimeOfDayManager::SetDaytime(int backgroundIndex) {
    // The index is cast without a range check. 1 is evening and 2 is night, while other values,
    // such as 3, fall through to day.
    const auto time = static_cast<CastleTimeOfDay>(backgroundIndex);
    // On by day and in the evening, off at night.
    naturalLight->SetActive(time != CastleTimeOfDay::NIGHT);
    if (time == CastleTimeOfDay::NIGHT) {
        Show(flatWindowNightSprite, angledWindowNightSprite, shadowNightTint, lightNightTint);
    } else if (time == CastleTimeOfDay::EVENING) {
        Show(flatWindowEveningSprite, angledWindowEveningSprite, shadowEveningTint, lightEveningTint);
    } else {
        Show(flatWindowDaySprite, angledWindowDaySprite, shadowDayTint, lightDayTint);
    }
}

// Sets both groups of windows and both tints together, so no part is left showing another time of
// day.
void CastleTimeOfDayManager::Show(Ref<Sprite> flatWindow, Ref<Sprite> angledWindow, Color shadow, Color light) const {
    for (const auto& window : flatWindowRenderers) window->sprite = flatWindow;
    for (const auto& window : angledWindowRenderers) window->sprite = angledWindow;
    shadowRenderer->color = shadow;
    lightRenderer->color = light;
}

namespace Map::Doodads {

REGISTER_TYPE(AnimatedSpriteMask);

// Copied anew each time because the animation swaps the renderer's sprite. Both components must
// sit on this object.
void AnimatedSpriteMask::OnLateUpdate() { Get<SpriteMask>()->sprite = Get<SpriteRenderer>()->sprite; }

}  // namespace Map::Doodads
