/*
 * Works the options menu with simulated hands and starts the program again on chosen preferences,
 * then checks both the settings object and what the mixer, screen and strings report. OptionsTest
 * goes through the menu once per device, while SettingsTest writes stored values or loads option
 * assets directly. Stored values outlive a relaunch within one test, so later steps build on
 * earlier ones. A new start takes two calls in order, Relaunch and then SetStage.
 */
#include "frontend/settings/OptionAssets.h"
#include "frontend/settings/SettingsManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/VirtualInput.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Text.h"
#include "platform/ui/Selectable.h"
#include "support/MenuTest.h"

namespace {

// Fetched anew at each call, so no test carries a reference across a Relaunch.
SettingsManager& Settings() { return *SettingsManager::Instance; }

class OptionsTest : public EachDeviceTest {
protected:
    OptionsTest() { Place("Options: { base: OptionsMenu }")->SetActive(true); }

    /// Moves a chooser one entry to the right.
    void StepRight(const std::string& row) {
        // A pointer has an arrow to press. Keys and pad must first press the chooser, as the
        // horizontal tap names no row of its own.
        if (hands.UsePointer()) return Press(row + "/Chooser/Right");
        Press(row + "/Chooser");
        hands.Tap("UIHorizontal");
    }

    // For a pointer the press itself has to lower the value; keys and pad need the tap of -1 after
    // it. The resulting volume may differ by device, so callers read it back instead of expecting
    // a fixed number.
    void TurnDownTheMusic() {
        Press("Music/Slider");
        if (!hands.UsePointer()) hands.Tap("UIHorizontal", -1);
    }
};
FOR_EACH_DEVICE(OptionsTest);

TEST_P(OptionsTest, WhatIsAcceptedIsAppliedAndOutlivesARelaunch) {
    TurnDownTheMusic();
    const float volume = Settings().BgmVol();
    EXPECT_LT(volume, 1);
    StepRight("Speedup");
    Press("MoreButton");
    StepRight("Language");
    StepRight("Resolution");
    Press("Vsync/Toggle");
    hands.UsePointer() ? Press("PlayTab") : hands.Tap("MenuTabRight");
    Press("Held");
    Press("Accept");
    Press("Accept");
    EXPECT_FALSE(Find("Options"));
    EXPECT_EQ(Screen::Size(), Vec2(1366, 768));

    Relaunch();
    SetStage();
    EXPECT_FLOAT_EQ(Settings().BgmVol(), volume);
    // Full volume gives 24 * log10(1) = 0, and half volume would give about -7.2.
    EXPECT_FLOAT_EQ(AudioMixer::GetParameter("BGMVolume"), 24 * std::log10(volume));
    EXPECT_EQ(Settings().SpeedupLevel, 2);
    EXPECT_FALSE(Settings().SpeedupToggle);
    EXPECT_EQ(Strings::CurrentLanguage(), "Español");
    EXPECT_EQ(Screen::Size(), Vec2(1366, 768));
    EXPECT_EQ(Screen::VsyncCount(), 0);
}

TEST_P(OptionsTest, CancelTakesEverythingBack) {
    TurnDownTheMusic();
    StepRight("Battery");
    Press("MoreButton");
    StepRight("Language");
    Press("Borderless");
    Press("Cancel");
    Step();
    EXPECT_EQ(Find("Music/Amount")->Get<Text>()->GetText(), "100%");
    EXPECT_EQ(AudioMixer::GetParameter("BGMVolume"), 0);
    EXPECT_EQ(Strings::CurrentLanguage(), "English");
    EXPECT_EQ(Screen::GetScreenMode(), ScreenMode::WINDOWED);
    // A battery step that survived the cancel could show here as a halved rate.
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
}

class SettingsTest : public MenuTest {
protected:
    // Adds to what is already stored: a key that is not named keeps its value from an earlier call
    // in the same test.
    void RelaunchWith(const std::map<std::string, int>& wholes, const std::map<std::string, float>& reals = {}) {
        for (const auto& [key, value] : wholes) Preferences::SetInt(key, value);
        for (const auto& [key, value] : reals) Preferences::SetFloat(key, value);
        Relaunch();
        SetStage();
    }
};

TEST_F(SettingsTest, AbsurdStoredValuesGiveTheDefaults) {
    // NaN compares false with every number, so a check of the form value < low || value > high
    // would let it through. That makes it a case apart from the values that are merely too large
    // or too small.
    RelaunchWith({{"ResolutionX", 90000},
                  {"ResolutionY", -4},
                  {"ScreenMode", 17},
                  {"VSync", -9},
                  {"TargetFramerate", 1},
                  {"VignetteIntensity", 7}},
                 {{"BGMVol", -3}, {"SFXVol", 1e9f}, {"SpeedupLevel", 1e6f}, {"ScreenshakeIntensity", std::nanf("")}});
    EXPECT_EQ(Screen::Size(), Vec2(1280, 720));
    EXPECT_EQ(Screen::GetScreenMode(), ScreenMode::WINDOWED);
    EXPECT_TRUE(Settings().Vsync);
    EXPECT_EQ(Settings().TargetFramerate, 60);
    EXPECT_EQ(Settings().VignetteIntensity, SettingsManager::IntensityLevel::HIGH);
    EXPECT_EQ(AudioMixer::GetParameter("BGMVolume"), 0);
    EXPECT_EQ(AudioMixer::GetParameter("SFXVolume"), 0);
    EXPECT_EQ(Settings().SpeedupLevel, 1.5f);
    EXPECT_EQ(Settings().ScreenshakeInstensity, 0.8f);
}

TEST_F(SettingsTest, AFullScreenSizeThatTheDisplayLacksBecomesAWindow) {
    RelaunchWith({{"ResolutionX", 1600}, {"ResolutionY", 900}, {"ScreenMode", 0}});
    EXPECT_EQ(Screen::GetScreenMode(), ScreenMode::EXCLUSIVE_FULL_SCREEN);
    // Height 900 and mode 0 are still stored from the first call, so only the width changes, and
    // 1500 by 900 is kept as the size of a window.
    RelaunchWith({{"ResolutionX", 1500}});
    EXPECT_EQ(Screen::GetScreenMode(), ScreenMode::WINDOWED);
    EXPECT_EQ(Screen::Size(), Vec2(1500, 900));
}

TEST_F(SettingsTest, TheFrameRateFollowsTheSliderOnlyWithoutVsyncAndHalvesToSaveBattery) {
    // Vsync is on by default, so the stored 45 has no effect until the next relaunch turns vsync
    // off.
    RelaunchWith({{"TargetFramerate", 45}});
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    RelaunchWith({{"VSync", 0}});
    EXPECT_EQ(Screen::TargetFrameRate(), 45);
    RelaunchWith({{"BatterySaveMode", 1}});
    // 30 is half of 60, not of the stored 45, whose half would be 22.5.
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
}

TEST_F(SettingsTest, AHeldStickRepeatsOnASliderButNotOnAChooser) {
    PickUp(Hands::Device::GAMEPAD);
    Place("Options: { base: OptionsMenu }")->SetActive(true);
    VirtualInput::SetPadAxis(PadAxis::LeftX, -1);
    // Within 0.45 seconds the stick counts once, from 1 to 0.95. The next 0.42 seconds bring three
    // repeats of 0.05 each, down to 0.8.
    Advance(0.45f);
    EXPECT_NEAR(Settings().BgmVol(), 0.95f, 1e-4);
    Advance(0.42f);
    EXPECT_NEAR(Settings().BgmVol(), 0.8f, 1e-4);

    // The stick returns to the centre for a frame, so that the push to the right counts as a new
    // one.
    VirtualInput::SetPadAxis(PadAxis::LeftX, 0);
    Step();
    Find("Speedup/Chooser")->Get<Selectable>()->Select();
    VirtualInput::SetPadAxis(PadAxis::LeftX, 1);
    Advance(2);
    // One step up from the default of 1.5, although the stick was held for two seconds.
    EXPECT_EQ(Settings().SpeedupLevel, 2);
}

TEST_F(SettingsTest, ADamagedPreferenceFileGivesTheDefaults) {
    RelaunchWith({{"VSync", 0}}, {{"BGMVol", 0.5f}});
    ASSERT_EQ(Settings().BgmVol(), 0.5f);
    // The bytes are written between Relaunch and SetStage, so the new start finds them in place.
    // The assertion before this shows that 0.5 had really been stored and read, so the 1 below can
    // only come from the fallback.
    Relaunch();
    Files::WriteAllBytes(DataFolder() / "Preferences.data", std::vector<std::uint8_t>(40, 7));
    SetStage();
    EXPECT_EQ(TakeLogged("preferences could not be read"), 1);
    EXPECT_EQ(Settings().BgmVol(), 1);
    EXPECT_TRUE(Settings().Vsync);
}

TEST_F(SettingsTest, AnOptionAssetAppliesAnEntryAndChecksItsLists) {
    AddContent(R"(assets:
      Modes: { type: ScreenModeOption, locStrings: [a, b], screenModes: [WINDOWED, FULL_SCREEN_WINDOW] }
      Speeds: { type: FloatOption, locStrings: [a, b], floatValues: [2] })");
    using NubbinUI::SettingsMenu::Option;
    Content::Get<Option>("Modes")->ApplyOption(1);
    EXPECT_EQ(Settings().ScreenMode, ScreenMode::FULL_SCREEN_WINDOW);
    // The result is dropped because loading alone must report two names against one value.
    Content::Get<Option>("Speeds");
    EXPECT_EQ(TakeLogged("Uneven length"), 1);
}

}  // namespace
