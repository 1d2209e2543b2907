#pragma once

#include "platform/scene/Component.h"

class Text;

namespace NubbinUI {

/// The header of a run: the gold with its latest change, the floor and the difficulty. It outlives scenes, and so
/// animates by routines, which go on when a scene stops every tween.
class PlayerInfoUI : public Component {
public:
    static void Describe(Fields<PlayerInfoUI>& fields);

    Ref<Text> goldText, floorText, dedoruzurText, mapTitleText, goldChangeText;
    Ref<SceneObject> mapTitle;
    Color addGoldColor{0, 1, 0, 1};
    Color removeGoldColor{1, 0, 0, 1};

private:
    void OnCreated() override;
    void OnActivated() override;

    void ChangeGoldTextAdd(int before, int amountChange, bool silent);
    void ChangeGoldTextRemove(int before, int amountChange, bool silent);
    void DoGoldTextChange(int amountChange, Color color);
    Routine Pulse(Color color);
    /// Lets the pending change fly into the amount.
    void EndGoldChange();
    Routine FlyIntoAmount(int change);
    void LandChange();
    void ShowGold(int amount);

    void ChangeFloorText(const std::string& mapName, int floor, int dedoruzurLevel);
    void ClearFloorText();
    void ShowMapTitle(bool open);

    int currentGoldChange = 0;
    /// Additions are being counted, until an orb leaves the board.
    bool goldChangeTriggered = false;
    /// A removal ends with its pulse.
    bool _endsWithPulse = false;
    Vec2 _goldChangeHome{0, 0};
    Ref<RunningRoutine> _pulse, _flight;
};

}  // namespace NubbinUI
