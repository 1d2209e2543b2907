#pragma once

#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"
#include "run/data/Class.h"

class Button;

namespace NubbinUI::MainMenu {

class SelectableCharacter;

/// The row of playable classes: it shows the unlocked characters, keeps one selected, and sends them to drop orbs.
class CharacterSelectController : public Component {
public:
    /// The menu board asked for an orb, and no character was free.
    static inline Event<> OnOrbDropRequestFailed;
    static inline int& NumClassesUnlocked = ClassWide(1);

    static void Describe(Fields<CharacterSelectController>& fields);

    void ScrollClassLeft() { Scroll(-1); }
    void ScrollClassRight() { Scroll(1); }
    /// The nearest shown character that is not dropping an orb, or none.
    Ref<SelectableCharacter> FindClosestNubbin(Vec2 pos) const;

    Event<Ref<SelectableCharacter>> OnSelectedClassChanged;

    Ref<Button> leftArrow, rightArrow;
    /// In the order of the row. The first is selected at the start.
    std::vector<Ref<SelectableCharacter>> characterSelectPrefabs;
    float initialSpacing = 3;
    Ref<SelectableCharacter> currentlySelectedInstance;
    Nubbin::ClassSystem::Class currentlySelectedClass{};
    /// While the loadout screen shows, and once a run is starting, the class stays as it is.
    bool isInLoadoutShowcase = false;

private:
    void OnActivated() override;
    void OnFirstRun() override { Run(SetUpCharacters()); }

    Routine SetUpCharacters();
    void MakeCharacter(Ref<SelectableCharacter> prefab);
    void EnableUnlockedCharacters();
    void ShowArrows(bool shown);
    void Scroll(int step);
    void ChangeClass(int index);
    void ChangeClass(Ref<SelectableCharacter> character);
    void Select(Ref<SelectableCharacter> character);
    void TellCharacterToDropOrb(Vec2 point);

    std::vector<Ref<SelectableCharacter>> _characterSelectInstances;
    std::vector<Ref<SelectableCharacter>> _availableCharacters;
    int _currentClassIndex = 0;
};

}  // namespace NubbinUI::MainMenu
