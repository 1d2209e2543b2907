#pragma once

#include "frontend/input/Selection.h"
#include "playtest/players/Hands.h"
#include "support/GameTest.h"

/// A game with its kept services, a camera and an event system, ready for a window to be placed in it.
class MenuTest : public GameTest {
protected:
    explicit MenuTest(ApplicationOptions options = Headless()) : GameTest(std::move(options)) { SetStage(); }

    void SetStage() {
        Place(R"(
            Services: { base: GameServices }
            InputSystem: { base: InputSystem }
            Camera: { components: { Camera: {} } }
        )");
        Step();
    }

    Hands PickUp(Hands::Device device) {
        Hands hands(*this, device);
        hands.PickUpDevice();
        return hands;
    }

    /// An active object by its name, and any children after that: "Music/Slider".
    static Ref<SceneObject> Find(std::string_view path) {
        const auto slash = path.find('/');
        const auto first = Scenes::FindNamed(path.substr(0, slash));
        return first && slash != path.npos ? first->FindChild(path.substr(slash + 1)) : first;
    }

    static std::string SelectedName() { return Selection::Current() ? Selection::Current()->Name() : ""; }
};

/// Runs once with each of mouse, touch, keyboard and pad.
class EachDeviceTest : public MenuTest, public testing::WithParamInterface<Hands::Device> {
protected:
    void Press(std::string_view path) {
        Step();
        ASSERT_TRUE(hands.Press(Find(path))) << path << " is out of reach";
    }

    Hands hands = PickUp(GetParam());
};

#define FOR_EACH_DEVICE(Suite)                                                                                        \
    INSTANTIATE_TEST_SUITE_P(                                                                                         \
        Devices, Suite,                                                                                               \
        testing::Values(Hands::Device::MOUSE, Hands::Device::TOUCH, Hands::Device::KEYBOARD, Hands::Device::GAMEPAD), \
        [](const auto& run) { return std::string(EnumName(run.param)); })
