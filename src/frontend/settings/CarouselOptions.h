#pragma once

#include "frontend/settings/StickSteps.h"
#include "platform/scene/Component.h"

class Button;
class Text;

namespace NubbinUI::SettingsMenu::Options {

/// Shows one entry of a short list between two arrows.
class CarouselOptions : public Component {
public:
    static void Describe(Fields<CarouselOptions>& fields);

    /// Terms, or plain texts when not `isTranslatable`.
    std::vector<std::string> locStrings;
    bool isTranslatable = true;

    void ScrollOptionLeft() { Scroll(-1); }
    void ScrollOptionRight() { Scroll(1); }

protected:
    /// Shows an entry without applying it.
    void ShowEntry(int index);
    virtual void ApplyOption(int /*index*/) {}

private:
    void OnActivated() override;
    void OnUpdate() override;

    void Scroll(int step);

    Ref<Button> _leftArrow, _rightArrow;
    Ref<Text> _optionText;
    int _displayedOptionIndex = 0;
    StickLatch _stick;
};

/// Chooses between off, the first entry, and on.
class CarouselOptionsBoolean : public CarouselOptions {
public:
    Event<bool> changeSettingAction;

    void ShowOption(bool value) { ShowEntry(value ? 1 : 0); }

private:
    void ApplyOption(int index) override { changeSettingAction(index == 1); }
};

/// Chooses an entry by its number.
class CarouselOptionsInt : public CarouselOptions {
public:
    Event<int> changeSettingAction;

    void ShowOption(int value) { ShowEntry(value); }

private:
    void ApplyOption(int index) override { changeSettingAction(index); }
};

/// Chooses one of a list of numbers.
class CarouselOptionsFloat : public CarouselOptions {
public:
    static void Describe(Fields<CarouselOptionsFloat>& fields);

    /// One for each entry.
    std::vector<float> FloatValues;
    Event<float> changeSettingAction;

    /// The first entry stands in for a value that is not offered.
    void ShowOption(float value);

private:
    void OnLoaded() override;
    void ApplyOption(int index) override { changeSettingAction(FloatValues.at(index)); }
};

}  // namespace NubbinUI::SettingsMenu::Options
