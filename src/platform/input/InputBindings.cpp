/*
 * Turns the `input` setting into bindings, so that a text such as pad/leftx becomes a kind and an
 * index. InputBindings::Read walks the actions and ReadAction fills in each one, while
 * Control::Load cuts its text in two and hands the halves to FindControl. Bad input is reported
 * through the node it came from.
 */
#include "platform/input/InputBindings.h"

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

#include <optional>

#include "platform/content/Values.h"

namespace {

std::optional<Control> FindControl(std::string_view device, const std::string& name) {
    using enum Control::Kind;
    if (device == "key") {
        const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
        if (key != SDL_SCANCODE_UNKNOWN) return Control{Key, key};
    } else if (device == "pad") {
        // Buttons and axes share the device pad, so a name is tried as a button first and then as
        // an axis: leftx is found in the second try.
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
        if (button != SDL_CONTROLLER_BUTTON_INVALID) return Control{PadButton, button};
        const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
        if (axis != SDL_CONTROLLER_AXIS_INVALID) return Control{PadAxis, axis};
    } else if (device == "mouse") {
        if (name == "left") return Control{MouseButton, static_cast<int>(::MouseButton::Left)};
        if (name == "middle") return Control{MouseButton, static_cast<int>(::MouseButton::Middle)};
        if (name == "right") return Control{MouseButton, static_cast<int>(::MouseButton::Right)};
        if (name == "move") return Control{MouseMove};
        if (name == "wheel") return Control{MouseWheel};
    }
    return std::nullopt;
}

ActionBinding ReadAction(const std::string& name, const Node& node) {
    node.AllowOnly({"id", "controls", "negative"});
    return {name, node["id"] ? node["id"].Int() : -1, Values::Read<std::vector<Control>>(node.Require("controls")),
            Values::Read<std::vector<Control>>(node["negative"])};
}

}  // namespace

void Control::Load(const Node& node, const LoadContext&) {
    const std::string& text = node.Text();
    // Without a slash, find gives npos and npos + 1 wraps to 0, so both halves are the whole text:
    // Space is looked up as a device, matches none and ends in the failure below.
    const std::size_t slash = text.find('/');
    const std::optional<Control> found = FindControl(text.substr(0, slash), text.substr(slash + 1));
    if (!found) node.Fail("expected a control such as key/Space, mouse/left or pad/leftx, not " + text);
    *this = *found;
}

InputDevice Control::Device() const {
    if (kind == Kind::Key) return InputDevice::Keyboard;
    return kind == Kind::PadButton || kind == Kind::PadAxis ? InputDevice::Pad : InputDevice::Pointer;
}

InputBindings InputBindings::Read(const Node& setting) {
    InputBindings bindings;
    if (!setting) return bindings;
    setting.AllowOnly({"deadZone", "padLayouts", "actions"});
    bindings.deadZone = setting.Require("deadZone").Float();
    Values::Load(bindings.padLayouts, setting["padLayouts"]);
    for (const auto& [name, node] : setting["actions"].Entries()) {
        ActionBinding action = ReadAction(name, node);
        // The id -1 may occur many times, as it marks actions without an id, but a second action
        // with id 3 fails. The count comes before push_back, or an action would find itself.
        const bool idIsTaken = std::ranges::count(bindings.actions, action.id, &ActionBinding::id) > 0;
        if (action.id >= 0 && idIsTaken) node.Fail("expected an id that no other action has");
        bindings.actions.push_back(std::move(action));
    }
    return bindings;
}
