/*
 * Holds whether the difficulty ladder is on and which level is picked, and declares the steps that
 * keep the wheel, its toggle button and its texts in line with both. The first run goes through
 * Init. DedoruzurParticleToggle and this selector hold references to each other: the toggle asks
 * GetDedoruzurActive before it starts the embers, so the flag must be up to date before
 * EnableSystem is called.
 */
#pragma once

#include "platform/scene/Component.h"
#include "run/data/Class.h"

class Button;
class CanvasGroup;
class DedoruzurNumberDisplayManager;
class DedoruzurParticleToggle;
class Image;
class RectTransform;
class Text;
class Tween;
namespace Dedoruzur {
class DedoruzurManager;
}
namespace NubbinUI::MainMenu {
class CharacterSelectController;
}

namespace NubbinUI::MainMenu::Dedoruzur {

/// The wheel on which the player picks a level of the difficulty ladder, up to one past the class's best.
class DedoruzurLevelSelector : public Component {
public:
    static void Describe(Fields<DedoruzurLevelSelector>& fields);

    void ToggleDedoruzurActive();
    /// Both wrap round.
    void LowerDedoruzurLevel();
    void RaiseDedoruzurLevel();
    bool GetDedoruzurActive() const { return dedoruzurActive; }

    // The leading :: is needed, because inside this namespace a plain Dedoruzur means
    // NubbinUI::MainMenu::Dedoruzur, which has no DedoruzurManager.
    Ref<::Dedoruzur::DedoruzurManager> dedoruzurManager;
    Ref<CharacterSelectController> characterSelectController;
    Ref<Button> dedoruzurToggleButton, lowerLevelButton, raiseLevelButton, customLoadoutButton;
    Ref<Text> currentLevelDescText;
    /// The first stands for level 1.
    std::vector<Ref<Image>> dedoruzurCompletedSlices;
    std::vector<std::string> dedoruzurDescriptionKeys;
    Ref<DedoruzurParticleToggle> dedoruzurParticleToggle;
    Ref<DedoruzurNumberDisplayManager> DedoruzurNumberDisplay;
    Color dedoruzurActiveTextColor{1, 1, 1, 1};
    Color dedoruzurInactiveTextColor{0.5f, 0.5f, 0.5f, 1};
    // Seconds.
    float fadeTime = 0.35f;
    float dedoruzurButtonMoveTime = 0.35f;
    /// Degrees added to every position of the wheel.
    float slicePositionOffset = -2;

private:
    static constexpr float DEDORUZUR_BUTTON_SHOWN_HEIGHT = -5;
    // A full turn holds 360 / 18 = 20 positions.
    static constexpr float SLICE_DEGREES = 18;

    void OnCreated() override;
    void OnActivated() override;
    void OnFirstRun() override { Init(); }

    void Init();
    void FollowSelectedClass();
    void ClassChanged(Nubbin::ClassSystem::Class selectedClass);
    int HighestOfferedLevel() const;
    void ChooseLevel(int level);
    void ShowDedoruzurSelect();
    void HideDedoruzurSelect();
    void SwitchWheel(bool on);
    void SlideToggleTo(float height);
    void UpdateDedoruzurSelection();

    float _dedoruzurRotateDuration = 0.45f;
    Ref<CanvasGroup> _wheelCanvas;
    Ref<Text> _dedoruzurToggleText;
    Ref<RectTransform> _dedoruzurToggleButtonRect;
    float _dedoruzurButtonHiddenHeight = 0;
    // Starts true, so the embers may start unless something has switched the ladder off first.
    bool dedoruzurActive = true;
    bool _isSetUp = false;
    // With this -1, one past the best is level 0, which is also where _selectedDedoruzurLevel
    // starts.
    int currentClassCompletedDedoruzurLevel = -1;
    int _selectedDedoruzurLevel = 0;
    Ref<Tween> currentWheelTween;
};

}  // namespace NubbinUI::MainMenu::Dedoruzur
