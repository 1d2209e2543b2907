#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/input/Devices.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"

/// Turns the queue of device events into the state of the named actions. Private to the input folder.
class InputState {
public:
    /// An action with its value in this frame and the last.
    struct Action {
        ActionBinding binding;
        float value = 0;
        float previous = 0;
    };

    static InputState& Get();

    InputState();
    ~InputState();

    void Update();
    const Action* Find(ActionKey key) const;
    /// Logs an error when there is no such action.
    const Action* Require(ActionKey key) const;
    void SetPadLayout(std::string_view name);

    std::deque<SDL_Event> waiting;
    Devices devices;
    std::vector<Action> actions;

private:
    void PollSystem();
    bool Take(const SDL_Event& event);
    float Sum(const std::vector<Control>& controls) const;

    InputBindings _bindings;
    InputBindings::PadLayout _padLayout;
    std::unordered_map<std::string_view, const Action*> _byName;
    bool _hasWindow = false;
    bool _isSettled = true;
};
