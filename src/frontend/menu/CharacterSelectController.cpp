/*
 * Builds one instance for each character prefab, shows the unlocked ones and keeps one selected.
 * The first character is selected as soon as setup is done; the list of available characters is
 * filled once the achievements are loaded, whether that happens before or after. Arrows pick by
 * index and presses by class, and both pass through ChangeClass to Select, which announces the
 * change. Apart from that, requests for an orb go to the nearest free character.
 */
#include "frontend/menu/CharacterSelectController.h"

#include "frontend/menu/MainMenuRandomOrbDrop.h"
#include "frontend/menu/SelectableCharacter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "run/saving/PersistentPlayerData.h"

namespace NubbinUI::MainMenu {

void CharacterSelectController::Describe(Fields<CharacterSelectController>& fields) {
    fields.Add("leftArrow", &CharacterSelectController::leftArrow)
        .Add("rightArrow", &CharacterSelectController::rightArrow)
        .Add("characterSelectPrefabs", &CharacterSelectController::characterSelectPrefabs)
        .Add("initialSpacing", &CharacterSelectController::initialSpacing)
        .Method("ScrollClassLeft", &CharacterSelectController::ScrollClassLeft)
        .Method("ScrollClassRight", &CharacterSelectController::ScrollClassRight);
}
REGISTER_TYPE(CharacterSelectController);

void CharacterSelectController::OnActivated() {
    Listen(MainMenuRandomOrbDrop::OnPachinkoBallDropRequest, &CharacterSelectController::TellCharacterToDropOrb);
    // Reading the profile announces its achievements; that must happen before there is anyone to tell.
    Saving::PersistentPlayerData::Instance();
    Listen(Saving::PersistentPlayerData::OnAchievementsLoaded, &CharacterSelectController::EnableUnlockedCharacters);
}

Routine CharacterSelectController::SetUpCharacters() {
    for (const auto& prefab : characterSelectPrefabs) MakeCharacter(prefab);
    co_await EndOfFrame();

    // The row needs at least one prefab, as at(0) throws on an empty list. Select is called
    // directly because the available characters, which ChangeClass searches, may not be known yet.
    _characterSelectInstances.at(0)->Object().SetActive(true);
    Select(_characterSelectInstances.front());
    ShowArrows(false);
    // Covers achievements that were loaded before the characters existed. Otherwise the event from
    // OnActivated does this later, and until then the first character stands alone without arrows.
    if (Saving::PersistentPlayerData::Instance()->AchievementsLoaded) EnableUnlockedCharacters();
}

void CharacterSelectController::MakeCharacter(Ref<SelectableCharacter> prefab) {
    const int index = static_cast<int>(_characterSelectInstances.size());
    const auto character = Instantiate(prefab, {.parent = Object()});
    SceneObject& object = character->Object();
    // With a spacing of 3, the third character has index 2, so it moves 6 units along x and gets
    // sorting order 3.
    object.SetLocalPosition(object.LocalPosition() + Vec3(initialSpacing * static_cast<float>(index), 0, 0));
    character->GetInChildren<SpriteRenderer>()->sortingOrder = index + 1;
    character->OnClassMouseSelected.Add(this, [this](Ref<SelectableCharacter> pressed) { ChangeClass(pressed); });
    object.SetActive(false);
    _characterSelectInstances.push_back(character);
}

void CharacterSelectController::EnableUnlockedCharacters() {
    // Built anew on each call, so a repeated event does not list a character twice.
    _availableCharacters.clear();
    if (_characterSelectInstances.empty()) {
        return Log::Warning(
            "CharacterSelectController::EnableUnlockedCharacters(): AchievementManager started before we have set up "
            "our character instsances");
    }
    for (const auto& character : _characterSelectInstances) {
        if (!character->IsUnlocked()) continue;
        character->Object().SetActive(true);
        _availableCharacters.push_back(character);
    }
    NumClassesUnlocked = static_cast<int>(_availableCharacters.size());
    ShowArrows(NumClassesUnlocked > 1);
}

void CharacterSelectController::ShowArrows(bool shown) {
    leftArrow->Object().SetActive(shown);
    rightArrow->Object().SetActive(shown);
}

void CharacterSelectController::Scroll(int step) {
    const int count = static_cast<int>(_availableCharacters.size());
    // Adding count keeps the left side from going negative, since % in C++ keeps the sign: with
    // three characters, a step left from 0 gives (0 - 1 + 3) % 3 = 2. The test on count also
    // prevents a division by zero.
    if (count > 0) ChangeClass((_currentClassIndex + step + count) % count);
}

// Finds the index by class, not by instance. A character that is not available is logged and the
// selection stays as it was.
void CharacterSelectController::ChangeClass(Ref<SelectableCharacter> character) {
    const auto classOf = [](const auto& available) { return available->characterClass; };
    const auto found = std::ranges::find(_availableCharacters, character->characterClass, classOf);
    if (found == _availableCharacters.end()) {
        return Log::Error("Asked for class not in our available class list {0}", EnumName(character->characterClass));
    }
    ChangeClass(static_cast<int>(found - _availableCharacters.begin()));
}

void CharacterSelectController::ChangeClass(int index) {
    // Arrows and presses both end here, so this one test locks the class for both. The first
    // selection in SetUpCharacters does not pass through it.
    if (isInLoadoutShowcase) return;
    _currentClassIndex = index;
    Select(_availableCharacters.at(index));
}

// Both fields are set before the event is raised, because a listener may read them instead of the
// argument, as DedoruzurLevelSelector does. Selecting the current character again deselects and
// reselects it and raises the event once more.
void CharacterSelectController::Select(Ref<SelectableCharacter> character) {
    if (currentlySelectedInstance) currentlySelectedInstance->DeselectCharacter();
    currentlySelectedClass = character->characterClass;
    currentlySelectedInstance = character;
    character->SelectCharacter();
    OnSelectedClassChanged(character);
}

void CharacterSelectController::TellCharacterToDropOrb(Vec2 point) {
    if (const auto character = FindClosestNubbin(point)) {
        character->MoveAndDropOrb(point);
    } else {
        OnOrbDropRequestFailed();
    }
}

Ref<SelectableCharacter> CharacterSelectController::FindClosestNubbin(Vec2 pos) const {
    const auto distanceTo = [pos](const auto& character) {
        return Math::Distance(character->Object().Position(), pos);
    };
    Ref<SelectableCharacter> closest;
    // Goes through all instances and tests for active ones, so the first character can serve
    // before the achievements are loaded. At equal distance the one earlier in the row wins.
    for (const auto& character : _characterSelectInstances) {
        if (!character->Object().IsActive() || character->droppingOrb()) continue;
        if (!closest || distanceTo(character) < distanceTo(closest)) closest = character;
    }
    return closest;
}

}  // namespace NubbinUI::MainMenu
