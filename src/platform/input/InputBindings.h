#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/content/TypeInfo.h"
#include "platform/input/Controls.h"

/// One key, button or axis, written as "key/Space", "mouse/left" or "pad/leftx".
struct Control {
    enum class Kind { Key, MouseButton, MouseMove, MouseWheel, PadButton, PadAxis };

    void Load(const Node& node, const LoadContext& context);
    InputDevice Device() const;
    auto operator<=>(const Control&) const = default;

    Kind kind = Kind::Key;
    int index = 0;
};

/// The controls behind one named action.
struct ActionBinding {
    std::string name;
    int id = -1;
    std::vector<Control> controls;
    std::vector<Control> negative;
};

/// The setting `input`.
struct InputBindings {
    /// Which control does the work of which.
    using PadLayout = std::map<Control, Control>;

    static InputBindings Read(const Node& setting);

    float deadZone = 0;
    std::vector<ActionBinding> actions;
    std::map<std::string, PadLayout> padLayouts;
};
