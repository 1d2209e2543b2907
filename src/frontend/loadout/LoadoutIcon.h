#pragma once

#include "platform/ui/Listeners.h"

class Button;
class Image;
class Text;
namespace Battle::Attacks {
class Attack;
}
namespace Relics {
class Relic;
}

namespace NubbinUI::LoadoutManager {

/// Gives an image the orb's picture, scale, pivot and colour.
void ShowOrbOn(Image& image, Ref<SceneObject> orb);

/// An orb or a relic in one of the menus' lists. What the player has not yet found is only a silhouette.
class LoadoutIcon : public Component, public HoverListener, public SelectionListener {
public:
    static void Describe(Fields<LoadoutIcon>& fields);

    void InitializeOrb(Ref<SceneObject> orb, int amount);
    void InitializeRelic(Ref<Relics::Relic> relic);
    void SetupTooltipEventsOrb() {
        SetupTooltipEvents(&LoadoutIcon::ShowTooltipOrb, &LoadoutIcon::ShowTooltipControllerOrb);
    }
    void SetupTooltipEventsRelic() {
        SetupTooltipEvents(&LoadoutIcon::ShowTooltipRelic, &LoadoutIcon::ShowTooltipControllerRelic);
    }
    /// Dims the icon of a relic that is already in the loadout.
    void SetUsed(bool on);
    void SetAmount(int amount);

    /// Raised only for what is unlocked.
    Event<Ref<SceneObject>> OnOrbIconClicked;
    Event<Ref<Relics::Relic>> OnRelicIconClicked;

    Ref<Text> text;
    Ref<Button> button;
    Ref<Image> image;
    Ref<Image> dropShadow;
    Color lockedColor = Color::BLACK;
    bool isUnlocked = false;
    /// Whether the pointer lifts the picture.
    bool isSelectable = true;

private:
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnSelect() override { FollowSelection(true); }
    void OnDeselect() override { FollowSelection(false); }

    void ShowLockState();
    void FollowSelection(bool selected);
    void Lift(bool lifted);
    void CalculatePositions();
    void SetupTooltipEvents(void (LoadoutIcon::*show)(bool followPointer), void (LoadoutIcon::*select)());
    void ShowTooltipOrb(bool followPointer);
    void ShowTooltipControllerOrb();
    void ShowTooltipRelic(bool followPointer);
    void ShowTooltipControllerRelic();
    void HideTooltip();

    Vec2 _anchorPoint{1, -1};
    /// How far the picture rises off its shadow, in the canvas's units.
    Vec2 _lift{-0.5f, 0.5f};
    Ref<Battle::Attacks::Attack> _attack;
    Ref<Relics::Relic> _relic;
    bool _selected = false;
    /// The picture's resting and lifted places, measured at the first lift.
    bool _positionCalculated = false;
    Vec2 _imageStartPos;
    Vec2 _imageOffsetPos;
};

}  // namespace NubbinUI::LoadoutManager
