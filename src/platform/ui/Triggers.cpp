/*
 * Turns input presses into submits on a control, and names the events that content can bind to an
 * object's pointer and selection notices. The trigger polls input in OnUpdate and clicks only
 * after a chain of tests has passed.
 */
#include "platform/ui/Triggers.h"

#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Notices.h"
#include "platform/ui/Selectable.h"

void ButtonKeyTrigger::Describe(Fields<ButtonKeyTrigger>& fields) {
    fields.Add("target", &ButtonKeyTrigger::_target)
        .Add("action", &ButtonKeyTrigger::action)
        .Add("anyButton", &ButtonKeyTrigger::anyButton)
        .Add("skipWhileSubmitted", &ButtonKeyTrigger::skipWhileSubmitted);
}
REGISTER_TYPE(ButtonKeyTrigger);

Ref<Selectable> ButtonKeyTrigger::Target() const { return _target ? _target : Get<Selectable>(); }

bool ButtonKeyTrigger::IsBeingSubmitted() const { return Input::WasPressed("UISubmit") && Target()->IsSelected(); }

// Goes out as a submit, not a pointer click, so the target reacts through OnSubmit.
void ButtonKeyTrigger::ClickTarget() const { Notices::Send(Target()->Object(), &CommandListener::OnSubmit); }

void ButtonKeyTrigger::OnUpdate() {
    const bool pressed = (!action.empty() && Input::WasPressed(action)) || (anyButton && Input::WasAnyButtonPressed());
    if (!Monitoring || !pressed || !Target()->IsUsable()) return;
    // A trigger with no canvas above it passes this test; only a disabled canvas stops it.
    if (const auto canvas = GetInParents<Canvas>(); canvas && !canvas->IsEnabled()) return;
    // A control under another window must leave the press to that window.
    if (!anyButton && Target()->Has<Graphic>() && !Interface::PressPoint(Target()->Object())) return;
    if (skipWhileSubmitted && IsBeingSubmitted()) return;
    // The frame is shared by all triggers: in frame 120 the first one swaps in 120 and clicks, and
    // a second gets 120 back and stays quiet. It comes last so that a trigger stopped earlier
    // doesn't use up the press.
    if (std::exchange(_lastClickFrame, Time::FrameCount()) != Time::FrameCount()) ClickTarget();
}

void InterfaceEvents::Describe(Fields<InterfaceEvents>& fields) {
    fields.Add("onPointerEnter", &InterfaceEvents::onPointerEnter)
        .Add("onPointerExit", &InterfaceEvents::onPointerExit)
        .Add("onPointerDown", &InterfaceEvents::onPointerDown)
        .Add("onPointerUp", &InterfaceEvents::onPointerUp)
        .Add("onClick", &InterfaceEvents::onClick)
        .Add("onSelect", &InterfaceEvents::onSelect)
        .Add("onDeselect", &InterfaceEvents::onDeselect);
}
REGISTER_TYPE(InterfaceEvents);
