/*
 * Switches a slot group between its battle look and three navigation looks. Each Configure method
 * sets the multipliers, damage marks, icons and highlights, so one look can follow another without
 * leftovers. Icons are hidden first, and only the full navigation look brings one back.
 */
#include "battle/navigation/SlotManager.h"

#include "platform/content/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"

namespace Battle {

namespace {

constexpr float MULTIPLIER_FADE_SECONDS = 0.25f;

void Hide(Ref<SpriteRenderer> picture) {
    if (picture) picture->Object().SetActive(false);
}

// Does nothing without a picture. The object is switched on first, because Hide may have left it
// inactive.
void FadeIn(Ref<SpriteRenderer> picture, Color color, float delay, float duration) {
    if (!picture) return;
    picture->Object().SetActive(true);
    // Ends a tween still running on the picture, so that two do not set its colour at once.
    Tweens::Stop(picture);
    Tweens::Tint(picture, color, duration)->From(color.WithAlpha(0))->Delayed(delay);
}

}  // namespace

void SlotManager::Describe(Fields<SlotManager>& fields) {
    fields.Add("icon", &SlotManager::icon)
        .Add("iconOne", &SlotManager::iconOne)
        .Add("iconTwo", &SlotManager::iconTwo)
        .Add("highlightHalf", &SlotManager::highlightHalf)
        .Add("highlightFull", &SlotManager::highlightFull)
        .Add("damageSpriteContainerHalf", &SlotManager::damageSpriteContainerHalf)
        .Add("damageSpriteContainerFull", &SlotManager::damageSpriteContainerFull);
}
REGISTER_TYPE(SlotManager);

void SlotManager::ConfigureForBattle() {
    ToggleMultiplierVisibility(true);
    ShowDamageMarks(false, false);
    HideIcons();
}

void SlotManager::ConfigureForNavigation(Ref<Sprite> roomIcon, Color highlight, float delay, float duration) {
    ToggleMultiplierVisibility(false);
    ShowDamageMarks(false, false);
    HideIcons();
    icon->sprite = roomIcon;
    // Alpha is forced to 1 as the target, since the icon's present colour may be partly
    // transparent from an earlier fade.
    FadeIn(icon, icon->color.WithAlpha(1), delay, duration);
    FadeIn(highlightHalf, highlight, delay, duration);
    FadeIn(highlightFull, highlight, delay, duration);
}

void SlotManager::ConfigureHalfNavigation(Color highlight, float, float duration) {
    ToggleMultiplierVisibility(false);
    ShowDamageMarks(false, true);
    HideIcons();
    FadeIn(highlightHalf, highlight, 0, duration);
    Hide(highlightFull);
}

void SlotManager::ConfigureDudNavigation() {
    ToggleMultiplierVisibility(false);
    ShowDamageMarks(true, true);
    HideIcons();
    Hide(highlightHalf);
    Hide(highlightFull);
}

// The search includes inactive texts, so those that were switched off can come back. Hiding only
// fades them to zero and leaves their objects active.
void SlotManager::ToggleMultiplierVisibility(bool show) {
    for (const auto& text : Object().GetAllInChildren<Text>(Search::INCLUDE_INACTIVE)) {
        if (show) {
            text->Object().SetActive(true);
            text->SetEnabled(true);
        }
        Tweens::Fade(text, show ? 1 : 0, MULTIPLIER_FADE_SECONDS);
    }
}

// Either container may be absent, and is then passed over.
void SlotManager::ShowDamageMarks(bool half, bool full) {
    if (damageSpriteContainerHalf) damageSpriteContainerHalf->SetActive(half);
    if (damageSpriteContainerFull) damageSpriteContainerFull->SetActive(full);
}

void SlotManager::HideIcons() {
    for (const auto& picture : {icon, iconOne, iconTwo}) Hide(picture);
}

}  // namespace Battle
