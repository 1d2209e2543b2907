#pragma once

#include "frontend/settings/StickSteps.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"

class Text;

namespace NubbinUI {

/// Steps through the sizes that suit the chosen screen mode.
class ResolutionModeEnumerator : public Component {
public:
    static void Describe(Fields<ResolutionModeEnumerator>& fields);

    /// The window sizes on offer, as far as the display holds them.
    static constexpr std::array<Resolution, 8> SupportedWindowedResolutions{{{1024, 576, 60},
                                                                             {1152, 648, 60},
                                                                             {1280, 720, 60},
                                                                             {1366, 768, 60},
                                                                             {1600, 900, 60},
                                                                             {1920, 1080, 60},
                                                                             {2560, 1440, 60},
                                                                             {3840, 2160, 60}}};

    Ref<Text> ResolutionText;
    Ref<SceneObject> RightArrowButton, LeftArrowButton;

    /// Writes the mode to the settings, together with the size that is then on show.
    void ChooseScreenMode(ScreenMode mode);
    void SetUpResolutions();
    void SetAvailableResolutionOptions(ScreenMode mode);
    void ScrollResolutionLeft() { Scroll(-1); }
    void ScrollResolutionRight() { Scroll(1); }
    Resolution GetSelectedResolution() const;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnUpdate() override;

    void SetupWindowedResolutions();
    static bool IsWindowed(ScreenMode mode) { return mode > ScreenMode::FULL_SCREEN_WINDOW; }
    void Offer(const std::vector<Resolution>& source);
    void Scroll(int step);
    int LastIndex() const { return static_cast<int>(_activeResolutions.size()) - 1; }
    void ShowActiveResolution();
    void SetResolutionText();
    void UpdateResolution();

    std::vector<Resolution> _windowedResolutions;
    std::vector<Resolution> _activeResolutions;
    int _displayedResolutionIndex = 0;
    /// The last entry is the picture's present size, which the list lacked.
    bool _isUsingCustomResolution = false;
    /// Such a choice stays on show when the player comes back from another tab.
    bool _showsUnappliedChoice = false;
    StickLatch _stick;
};

}  // namespace NubbinUI
