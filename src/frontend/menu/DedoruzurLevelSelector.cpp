/*
 * Runs the wheel on which the player picks a Dedoruzur level for the selected class. A class
 * change reads how far that class has come, limits the chosen level to what is offered, passes
 * level and class to the manager, and then updates the toggle button and the wheel. While the
 * wheel is off the manager holds level 0, but the chosen level is kept here for the next time it
 * is switched on.
 */
#include "frontend/menu/DedoruzurLevelSelector.h"

#include "frontend/menu/CharacterSelectController.h"
#include "frontend/menu/DedoruzurNumberDisplayManager.h"
#include "frontend/menu/DedoruzurParticleToggle.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/saving/PersistentPlayerData.h"

namespace NubbinUI::MainMenu::Dedoruzur {

namespace {
constexpr int TOP_LEVEL = ::Dedoruzur::DedoruzurManager::AVAILABLE_DEDORUZUR_LEVELS;
}

void DedoruzurLevelSelector::Describe(Fields<DedoruzurLevelSelector>& fields) {
    using Self = DedoruzurLevelSelector;
    fields.Add("dedoruzurManager", &Self::dedoruzurManager)
        .Add("characterSelectController", &Self::characterSelectController)
        .Add("dedoruzurToggleButton", &Self::dedoruzurToggleButton)
        .Add("currentLevelDescText", &Self::currentLevelDescText)
        .Add("lowerLevelButton", &Self::lowerLevelButton)
        .Add("raiseLevelButton", &Self::raiseLevelButton)
        .Add("dedoruzurCompletedSlices", &Self::dedoruzurCompletedSlices)
        .Add("dedoruzurParticleToggle", &Self::dedoruzurParticleToggle)
        .Add("DedoruzurNumberDisplay", &Self::DedoruzurNumberDisplay)
        .Add("customLoadoutButton", &Self::customLoadoutButton)
        .Add("dedoruzurDescriptionKeys", &Self::dedoruzurDescriptionKeys)
        .Add("dedoruzurActiveTextColor", &Self::dedoruzurActiveTextColor)
        .Add("dedoruzurInactiveTextColor", &Self::dedoruzurInactiveTextColor)
        .Add("_dedoruzurRotateDuration", &Self::_dedoruzurRotateDuration)
        .Add("fadeTime", &Self::fadeTime)
        .Add("dedoruzurButtonMoveTime", &Self::dedoruzurButtonMoveTime)
        .Add("slicePositionOffset", &Self::slicePositionOffset)
        .Method("ToggleDedoruzurActive", &Self::ToggleDedoruzurActive)
        .Method("LowerDedoruzurLevel", &Self::LowerDedoruzurLevel)
        .Method("RaiseDedoruzurLevel", &Self::RaiseDedoruzurLevel);
}
REGISTER_TYPE(DedoruzurLevelSelector);

void DedoruzurLevelSelector::OnCreated() {
    _wheelCanvas = GetInParents<CanvasGroup>();
    _dedoruzurToggleButtonRect = dedoruzurToggleButton->Rect();
    // The button's place at creation counts as its hidden place, so it has to be read before the
    // first slide moves it.
    _dedoruzurButtonHiddenHeight = _dedoruzurToggleButtonRect->AnchoredPosition().y;
    _dedoruzurToggleText = dedoruzurToggleButton->GetInChildren<Text>();
    _dedoruzurToggleText->color = dedoruzurInactiveTextColor;
}

void DedoruzurLevelSelector::OnActivated() {
    Listen(characterSelectController->OnSelectedClassChanged, &DedoruzurLevelSelector::FollowSelectedClass);
    // The characters can be pressed while this screen is hidden.
    if (_isSetUp) FollowSelectedClass();
}

void DedoruzurLevelSelector::Init() {
    _isSetUp = true;
    // The class change lowers it to what the class has opened.
    _selectedDedoruzurLevel = TOP_LEVEL;
    FollowSelectedClass();
}

void DedoruzurLevelSelector::FollowSelectedClass() { ClassChanged(characterSelectController->currentlySelectedClass); }

// A negative completed level means that the class has not won yet, 0 that it has won without
// completing a Dedoruzur level. The class needs an entry in DedoruzurLevels, as at() throws
// without one.
void DedoruzurLevelSelector::ClassChanged(Nubbin::ClassSystem::Class selectedClass) {
    currentClassCompletedDedoruzurLevel = Saving::PersistentPlayerData::Instance()->DedoruzurLevels.at(selectedClass);
    // The lower bound is needed for a class without a win, where the highest offered level is 0.
    // The choice is only ever lowered here: level 5 becomes 3 for a class that has completed 2,
    // and stays 3 on going back to the first class.
    _selectedDedoruzurLevel = std::max(1, std::min(_selectedDedoruzurLevel, HighestOfferedLevel()));
    // If the wheel was on and the new class has no win, this passes level 1 for a moment;
    // HideDedoruzurSelect below sets it to 0.
    dedoruzurManager->SetRunDedoruzurLevelAndClass(dedoruzurActive ? _selectedDedoruzurLevel : 0, selectedClass);

    const bool hasWon = currentClassCompletedDedoruzurLevel >= 0;
    customLoadoutButton->interactable = hasWon;
    customLoadoutButton->Object().SetActive(hasWon);
    dedoruzurToggleButton->interactable = hasWon;
    SlideToggleTo(hasWon ? DEDORUZUR_BUTTON_SHOWN_HEIGHT : _dedoruzurButtonHiddenHeight);
    // Hiding also clears dedoruzurActive, so moving on to a class that has won does not bring the
    // wheel back by itself. If the wheel stays on, it is shown again to refresh slices, arrows and
    // text for the new class.
    if (!hasWon) {
        HideDedoruzurSelect();
    } else if (dedoruzurActive) {
        ShowDedoruzurSelect();
    }
}

int DedoruzurLevelSelector::HighestOfferedLevel() const {
    // One level above the completed one, but not above the top: -1 gives 0, 0 gives 1, and a
    // completed TOP_LEVEL gives TOP_LEVEL again.
    return std::min(currentClassCompletedDedoruzurLevel, TOP_LEVEL - 1) + 1;
}

void DedoruzurLevelSelector::SlideToggleTo(float height) {
    const Vec2 place(_dedoruzurToggleButtonRect->AnchoredPosition().x, height);
    // A slide that is still running is stopped first, or two tweens would pull the button to
    // different heights when classes change quickly.
    Tweens::Stop(_dedoruzurToggleButtonRect);
    Tweens::Value(_dedoruzurToggleButtonRect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                  place, dedoruzurButtonMoveTime);
}

void DedoruzurLevelSelector::ToggleDedoruzurActive() {
    if (dedoruzurActive) {
        HideDedoruzurSelect();
    } else if (currentClassCompletedDedoruzurLevel >= 0) {
        ShowDedoruzurSelect();
    }
}

// Input switches at once while the picture fades over fadeTime, so a wheel that is fading out
// takes no more presses.
void DedoruzurLevelSelector::SwitchWheel(bool on) {
    dedoruzurActive = on;
    dedoruzurManager->currentDedoruzurLevel = on ? _selectedDedoruzurLevel : 0;
    _dedoruzurToggleText->color = on ? dedoruzurActiveTextColor : dedoruzurInactiveTextColor;
    _wheelCanvas->interactable = on;
    _wheelCanvas->catchesPointer = on;
    Tweens::Stop(_wheelCanvas);
    Tweens::Fade(_wheelCanvas, on ? 1.0f : 0.0f, fadeTime);
}

void DedoruzurLevelSelector::HideDedoruzurSelect() {
    SwitchWheel(false);
    dedoruzurParticleToggle->DisableSystem();
}

void DedoruzurLevelSelector::ShowDedoruzurSelect() {
    SwitchWheel(true);
    for (int i = 0; i < std::ssize(dedoruzurCompletedSlices); ++i) {
        // Slice i stands for level i + 1. With 2 levels completed, slices 0 and 1 are covered and
        // slice 2, for level 3, is open. Slices beyond the top level stay covered.
        const bool isCovered = i < currentClassCompletedDedoruzurLevel || i >= TOP_LEVEL;
        Tweens::Fade(dedoruzurCompletedSlices[i], isCovered ? 1.0f : 0.0f, fadeTime);
    }
    // With 0 completed levels only level 1 is offered, so there is nothing to step through and
    // both buttons are hidden.
    lowerLevelButton->Object().SetActive(currentClassCompletedDedoruzurLevel > 0);
    raiseLevelButton->Object().SetActive(currentClassCompletedDedoruzurLevel > 0);
    dedoruzurParticleToggle->EnableSystem();
    UpdateDedoruzurSelection();
}

void DedoruzurLevelSelector::LowerDedoruzurLevel() {
    // Wraps around at the bottom: with 3 completed and 4 offered, going down from 1 leads to 4,
    // and RaiseDedoruzurLevel leads from 4 back to 1.
    ChooseLevel(_selectedDedoruzurLevel > 1 ? _selectedDedoruzurLevel - 1 : HighestOfferedLevel());
}

void DedoruzurLevelSelector::RaiseDedoruzurLevel() {
    ChooseLevel(_selectedDedoruzurLevel < HighestOfferedLevel() ? _selectedDedoruzurLevel + 1 : 1);
}

// Expects a level from 1 to HighestOfferedLevel, which both callers keep to. The manager is told
// first; text and wheel are updated only if the level differs from the former one, which
// std::exchange returns.
void DedoruzurLevelSelector::ChooseLevel(int level) {
    if (!dedoruzurActive) return;
    dedoruzurManager->currentDedoruzurLevel = level;
    if (std::exchange(_selectedDedoruzurLevel, level) != level) UpdateDedoruzurSelection();
}

void DedoruzurLevelSelector::UpdateDedoruzurSelection() {
    const int level = _selectedDedoruzurLevel;
    // Levels count from 1 and the keys from 0, so there must be a key for every level that can be
    // chosen; at() throws if one is lacking.
    const std::string rule = Strings::Translate("Dedoruzur/" + dedoruzurDescriptionKeys.at(level - 1));
    currentLevelDescText->SetText(fmt::format("{}. {}", level, rule));
    DedoruzurNumberDisplay->UpdateDisplay(level);

    // The half step aims at the middle of a slice, not at its edge: level 1 lies half a slice past
    // the offset, level 3 two and a half.
    const float angle = slicePositionOffset + SLICE_DEGREES * (static_cast<float>(level) - 0.5f);
    // Ends the turn to the previous level, so that quick presses do not leave two tweens rotating
    // the same object.
    Tweens::Stop(currentWheelTween);
    currentWheelTween = Tweens::RotateLocal(Object(), angle, _dedoruzurRotateDuration);
}

}  // namespace NubbinUI::MainMenu::Dedoruzur
