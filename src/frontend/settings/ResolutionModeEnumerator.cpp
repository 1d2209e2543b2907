#include "frontend/settings/ResolutionModeEnumerator.h"

#include "frontend/settings/DisplayManager.h"
#include "frontend/settings/SettingsManager.h"
#include "platform/text/Text.h"

namespace NubbinUI {
namespace {

constexpr Resolution SUPPORTED_WINDOWED_RESOLUTIONS[]{{1024, 576}, {1152, 648},  {1280, 720},  {1366, 768},
                                                      {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

bool AreResolutionsEqual(Resolution a, Resolution b) { return a.width == b.width && a.height == b.height; }

/// The window sizes that fit the display.
std::vector<Resolution> WindowedResolutions() {
    const std::vector<Resolution> listed = Screen::Resolutions();
    if (listed.empty()) return {};
    const Resolution largest = listed.back();
    const int rate = SettingsManager::GetMaxRefreshRateForResolution(largest, false);

    std::vector<Resolution> sizes;
    for (const Resolution size : SUPPORTED_WINDOWED_RESOLUTIONS) {
        if (size.width <= largest.width && size.height <= largest.height)
            sizes.push_back({size.width, size.height, rate});
    }
    return sizes;
}

}  // namespace

void ResolutionModeEnumerator::Describe(Fields<ResolutionModeEnumerator>& fields) {
    using Self = ResolutionModeEnumerator;
    fields.Add("ResolutionText", &Self::ResolutionText)
        .Add("RightArrowButton", &Self::RightArrowButton)
        .Add("LeftArrowButton", &Self::LeftArrowButton)
        .Method("ScrollResolutionLeft", &Self::ScrollResolutionLeft)
        .Method("ScrollResolutionRight", &Self::ScrollResolutionRight);
}
REGISTER_TYPE(ResolutionModeEnumerator);

void ResolutionModeEnumerator::OnCreated() {
    SettingsManager::OnSettingsChangedEvent.Add(this, &ResolutionModeEnumerator::SetUpResolutions);
}

void ResolutionModeEnumerator::OnActivated() {
    if (!_showsUnappliedChoice) SetUpResolutions();
    Listen(DisplayManager::OnDisplayChanged, &ResolutionModeEnumerator::SetUpResolutions);
}

void ResolutionModeEnumerator::OnUpdate() {
    const int step = _stick.Step(Object());
    if (step != 0 && (step < 0 ? LeftArrowButton : RightArrowButton)->IsActive()) Scroll(step);
}

void ResolutionModeEnumerator::ChooseScreenMode(ScreenMode mode) {
    SettingsManager::Instance->ScreenMode = mode;
    SetAvailableResolutionOptions(mode);
    UpdateResolution();
}

void ResolutionModeEnumerator::SetUpResolutions() {
    SetAvailableResolutionOptions(SettingsManager::Instance->ScreenMode);
}

void ResolutionModeEnumerator::SetAvailableResolutionOptions(ScreenMode mode) {
    Offer(mode > ScreenMode::FULL_SCREEN_WINDOW ? WindowedResolutions() : Screen::Resolutions());
}

/// Lists each size once, at its highest refresh rate, and shows the present one.
void ResolutionModeEnumerator::Offer(const std::vector<Resolution>& source) {
    const auto findOrAppend = [this](Resolution size) {
        const auto found = std::ranges::find_if(_activeResolutions, std::bind_front(AreResolutionsEqual, size));
        if (found != _activeResolutions.end()) return static_cast<int>(found - _activeResolutions.begin());
        _activeResolutions.push_back(size);
        return LastIndex();
    };

    _showsUnappliedChoice = false;
    _activeResolutions.clear();
    for (const Resolution mode : source) {
        const int index = findOrAppend(mode);
        _activeResolutions[index].refreshRate = std::max(_activeResolutions[index].refreshRate, mode.refreshRate);
    }
    const int lastListed = LastIndex();
    _displayedResolutionIndex =
        findOrAppend({Screen::Width(), Screen::Height(), Screen::CurrentResolution().refreshRate});
    _isUsingCustomResolution = _displayedResolutionIndex > lastListed;
    ShowActiveResolution();
}

void ResolutionModeEnumerator::Scroll(int step) {
    _displayedResolutionIndex = Math::Clamp(_displayedResolutionIndex + step, 0, LastIndex());
    ShowActiveResolution();
    UpdateResolution();
    PlayStepSound();
}

void ResolutionModeEnumerator::ShowActiveResolution() {
    const bool isLast = _displayedResolutionIndex == LastIndex();
    const Resolution shown = GetSelectedResolution();
    if (_isUsingCustomResolution && isLast) {
        ResolutionText->SetTerm("Menu/custom_windowed_res_label");
    } else {
        ResolutionText->SetText(fmt::format("{}x{}", shown.width, shown.height));
    }
    LeftArrowButton->SetActive(_displayedResolutionIndex > 0);
    RightArrowButton->SetActive(!isLast);
}

void ResolutionModeEnumerator::UpdateResolution() {
    SettingsManager::Instance->Resolution = GetSelectedResolution();
    _showsUnappliedChoice = true;
}

Resolution ResolutionModeEnumerator::GetSelectedResolution() const {
    if (_displayedResolutionIndex <= LastIndex()) return _activeResolutions[_displayedResolutionIndex];
    Log::Warning("Null selected option!");
    return {};
}

}  // namespace NubbinUI
