/*
 * Passes events through one queue and derives the action values from them. Update polls SDL into
 * `waiting`, offers the events in order to Take until one is refused, and leaves that one for the
 * next frame. Sum then reads the devices through the pad layout, and Find and Require look up the
 * results by name or id.
 */
#include "platform/input/InputState.h"

#include <SDL.h>

#include "platform/content/Content.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"

namespace {

/// A laptop's touch pad reports fingers too, but they are not on the screen.
bool IsFingerOffScreen(const SDL_Event& event) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return false;
    const SDL_TouchID device = event.tfinger.touchId;
    // SDL can report the mouse as a finger too, which would count it twice. Types above DIRECT are
    // touch pads; an unknown type lies below it and passes as a screen.
    return device == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(device) > SDL_TOUCH_DEVICE_DIRECT;
}

}  // namespace

InputState& InputState::Get() { return Service<InputState>(); }

InputState::InputState()
    : _bindings(InputBindings::Read(Content::Setting("input"))),
      _hasWindow(Application::Options().video == VideoMode::WINDOW) {
    for (const ActionBinding& binding : _bindings.actions) actions.push_back({binding});
    // This needs a loop of its own, because push_back may move the actions as the vector grows.
    // The map holds pointers to them and views of their names, so the vector must keep its size
    // from here on.
    for (const Action& action : actions) _byName[action.binding.name] = &action;

    if (!_hasWindow) return;
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("No game controllers: {}", SDL_GetError());
}

InputState::~InputState() {
    if (_hasWindow) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputState::Update() {
    if (_hasWindow) PollSystem();
    if (waiting.empty() && _isSettled) return;

    devices.BeginFrame();
    // Set before the queue is drained, so a frame with events is followed by one more full pass. A
    // key pressed in frame 1 gives value 1 and previous 0; frame 2 brings previous to 1, and frame
    // 3 can return early.
    _isSettled = waiting.empty();
    while (!waiting.empty() && Take(waiting.front())) waiting.pop_front();

    for (Action& action : actions) {
        action.previous = action.value;
        action.value = std::clamp(Sum(action.binding.controls) - Sum(action.binding.negative), -1.0f, 1.0f);
        if (action.value != action.previous) _isSettled = false;
    }
}

const InputState::Action* InputState::Find(ActionKey key) const {
    if (key.id < 0) {
        const auto found = _byName.find(key.name);
        return found == _byName.end() ? nullptr : found->second;
    }
    const auto found = std::ranges::find(actions, key.id, [](const Action& action) { return action.binding.id; });
    return found == actions.end() ? nullptr : &*found;
}

const InputState::Action* InputState::Require(ActionKey key) const {
    const Action* action = Find(key);
    if (!action) Log::Error("There is no input action {}", key.id < 0 ? std::string(key.name) : std::to_string(key.id));
    return action;
}

void InputState::SetPadLayout(std::string_view name) {
    const auto found = _bindings.padLayouts.find(std::string(name));
    if (found == _bindings.padLayouts.end()) return Log::Error("There is no pad layout {}", name);
    _padLayout = found->second;
    // A button that is held may now work another action, so the next Update must sum again even
    // without events.
    _isSettled = false;
}

void InputState::PollSystem() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(event.cdevice.which);
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        }
        if (!IsFingerOffScreen(event)) waiting.push_back(event);
    }
}

bool InputState::Take(const SDL_Event& event) {
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocus(false);
    }
    return devices.Take(event);
}

float InputState::Sum(const std::vector<Control>& controls) const {
    float sum = 0;
    for (const Control& control : controls) {
        // One lookup and not a chain, so a layout can swap two buttons by mapping each to the
        // other.
        const auto swapped = _padLayout.find(control);
        sum += devices.ValueOf(swapped == _padLayout.end() ? control : swapped->second, _bindings.deadZone);
    }
    return sum;
}
