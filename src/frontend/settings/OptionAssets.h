#pragma once

#include "frontend/settings/SettingsManager.h"

namespace NubbinUI::SettingsMenu {

/// A setting's list of entries as an asset. Any control that reports the number of an entry can call `ApplyOption`.
class Option : public Asset {
public:
    static void Describe(Fields<Option>& fields);

    virtual void ApplyOption(int /*index*/) {}

    /// Terms, or plain texts when not `isTranslatable`.
    std::vector<std::string> locStrings;
    bool isTranslatable = true;
};

/// Chooses between full screen and a window.
class ScreenModeOption : public Option {
public:
    static void Describe(Fields<ScreenModeOption>& fields);

    void ApplyOption(int index) override { SettingsManager::Instance->ScreenMode = screenModes.at(index); }

    /// One for each entry.
    std::vector<ScreenMode> screenModes;

private:
    void OnLoaded() override;
};

namespace Options {

/// Chooses whether shots are confirmed; the first entry is "no".
class ControlModeOption : public Option {
public:
    void ApplyOption(int index) override { SettingsManager::Instance->ClickToAim = index != 0; }
};

/// Hands "off" for the first entry, and "on" for any other, to the calls bound to it.
class BooleanOption : public Option {
public:
    static void Describe(Fields<BooleanOption>& fields);

    void ApplyOption(int index) override { changeSettingAction(index != 0); }

    BoundEvent<bool> changeSettingAction;
};

/// Hands the chosen entry's number to the calls bound to it.
class FloatOption : public Option {
public:
    static void Describe(Fields<FloatOption>& fields);

    void ApplyOption(int index) override { changeSettingAction(floatValues.at(index)); }

    /// One for each entry.
    std::vector<float> floatValues;
    BoundEvent<float> changeSettingAction;

private:
    void OnLoaded() override;
};

}  // namespace Options
}  // namespace NubbinUI::SettingsMenu
