/*
 * Offers the sizes that suit the screen mode and writes the chosen one to the settings.
 * SetUpResolutions is the full rebuild: it collects the window sizes, then passes either those or
 * the display's own list to Offer, which drops duplicates and shows the present size. Scrolling
 * and ChooseScreenMode store the size on show through UpdateResolution, which also marks it as
 * unapplied until the next rebuild.
 */
#include "frontend/settings/ResolutionModeEnumerator.h"

#include "frontend/settings/DisplayManager.h"
#include "frontend/settings/SettingsManager.h"
#include "platform/text/Text.h"

namespace NubbinUI {
namespace {

// The refresh rate is left out on purpose: 1920x1080 at 60 and at 144 are one size to the player.
bool AreResolutionsEqual(Resolution a, Resolution b) { return a.width == b.width && a.height == b.height; }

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
    // Bound on creation, so that applying or reverting also rebuilds the list while this control
    // is switched off, and clears the unapplied mark.
    SettingsManager::OnSettingsChangedEvent.Add(this, &ResolutionModeEnumerator::SetUpResolutions);
}

void ResolutionModeEnumerator::OnActivated() {
    // A rebuild would put the present size back on show while the settings still hold the player's
    // choice.
    if (!_showsUnappliedChoice) SetUpResolutions();
    Listen(DisplayManager::OnDisplayChanged, &ResolutionModeEnumerator::SetUpResolutions);
}

void ResolutionModeEnumerator::OnUpdate() {
    const int step = _stick.Step(Object());
    if (step != 0 && (step < 0 ? LeftArrowButton : RightArrowButton)->IsActive()) Scroll(step);
}

void ResolutionModeEnumerator::ChooseScreenMode(ScreenMode mode) {
    SettingsManager::Instance->ScreenMode = mode;
    // Offer goes back to the present size, so a size scrolled to earlier is dropped.
    // UpdateResolution must follow, to store the size now on show and set the mark that Offer
    // cleared.
    SetAvailableResolutionOptions(mode);
    UpdateResolution();
}

void ResolutionModeEnumerator::SetUpResolutions() {
    // Comes first because the windowed modes read the list filled here.
    SetupWindowedResolutions();
    SetAvailableResolutionOptions(SettingsManager::Instance->ScreenMode);
}

/// The window sizes that fit the largest size the display lists, at its best refresh rate.
void ResolutionModeEnumerator::SetupWindowedResolutions() {
    _windowedResolutions.clear();
    const std::vector<Resolution> listed = Screen::Resolutions();
    // Guards back(), which must not be called on an empty list. Offer still adds the present size,
    // so there is something to show.
    if (listed.empty()) return;
    // Relies on the display listing its sizes from small to large.
    const Resolution largest = listed.back();
    const int rate = SettingsManager::GetMaxRefreshRateForResolution(largest, false);
    for (const Resolution size : SupportedWindowedResolutions) {
        // Both sides must fit: a largest size of 1920x1200 admits 1920x1080 but not 2560x1440.
        if (size.width <= largest.width && size.height <= largest.height)
            _windowedResolutions.push_back({size.width, size.height, rate});
    }
}

void ResolutionModeEnumerator::SetAvailableResolutionOptions(ScreenMode mode) {
    Offer(IsWindowed(mode) ? _windowedResolutions : Screen::Resolutions());
}

/// Lists each size once, at its highest refresh rate, and shows the present one.
void ResolutionModeEnumerator::Offer(const std::vector<Resolution>& source) {
    // Returns the index of the entry with this size, appending one if there is none. An entry that
    // is found keeps its own refresh rate, so the loop below raises it separately.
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
        // A size listed at 60, 144 and 120 ends as one entry at 144.
        _activeResolutions[index].refreshRate = std::max(_activeResolutions[index].refreshRate, mode.refreshRate);
    }
    // Must be read before the present size is looked up. With 5 listed sizes it is 4, so a present
    // size that was appended gets index 5 and counts as custom. An empty source gives -1, and the
    // present size at index 0 is custom too.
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
    SetResolutionText();
    LeftArrowButton->SetActive(_displayedResolutionIndex > 0);
    RightArrowButton->SetActive(_displayedResolutionIndex < LastIndex());
}

void ResolutionModeEnumerator::SetResolutionText() {
    if (_isUsingCustomResolution && _displayedResolutionIndex == LastIndex()) {
        return ResolutionText->SetTerm("Menu/custom_windowed_res_label");
    }
    const Resolution shown = GetSelectedResolution();
    ResolutionText->SetText(fmt::format("{0}x{1}", shown.width, shown.height));
}

void ResolutionModeEnumerator::UpdateResolution() {
    SettingsManager::Instance->Resolution = GetSelectedResolution();
    _showsUnappliedChoice = true;
}

Resolution ResolutionModeEnumerator::GetSelectedResolution() const {
    // Before the first Offer the list is empty and LastIndex is -1, so index 0 fails this test and
    // an empty size is returned.
    if (_displayedResolutionIndex <= LastIndex()) return _activeResolutions[_displayedResolutionIndex];
    Log::Warning("Null selected option!");
    return {};
}

}  // namespace NubbinUI
