/*
 * Flips an on/off control, swaps its two graphics to match and keeps its group in step. Clicks,
 * submits and the public setters all end in Set, which stores the new state before it shows,
 * spreads or announces it.
 */
#include "platform/ui/Toggle.h"

#include "platform/content/Fields.h"
#include "platform/ui/Graphic.h"

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) { fields.Add("allowNone", &ToggleGroup::allowNone); }
REGISTER_TYPE(ToggleGroup);

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Selectable>()
        .Add("isOn", &Toggle::_isOn)
        .Add("onGraphic", &Toggle::_onGraphic)
        .Add("offGraphic", &Toggle::_offGraphic)
        .Add("group", &Toggle::group)
        .Add("onValueChanged", &Toggle::onValueChanged)
        .Method("SetOn", &Toggle::SetOn);
}
REGISTER_TYPE(Toggle);

void Toggle::OnActivated() {
    Selectable::OnActivated();
    ShowState();
}

void Toggle::Flip() {
    if (!IsUsable()) return;
    Give();
    // Holds back only the player's flip: SetOn(false) skips this test, so code can still leave a
    // group with none on.
    const bool mustStayOn = _isOn && group && !group->allowNone;
    if (!mustStayOn) SetOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    ShowState();
    // Only going on touches the group, so these nested calls, which all switch off, go no deeper.
    if (on) {
        for (const auto& other : OthersInGroup()) other->Set(false, notify);
    }
    if (notify) onValueChanged(on);
}

void Toggle::ShowState() {
    if (_onGraphic) _onGraphic->SetEnabled(_isOn);
    if (_offGraphic) _offGraphic->SetEnabled(!_isOn);
}

/// Searched from the root, since the others may be switched off or still waiting for their hooks.
std::vector<Ref<Toggle>> Toggle::OthersInGroup() const {
    if (!group) return {};
    Ref<SceneObject> root = Object();
    while (root->Parent()) root = root->Parent();
    auto toggles = root->GetAllInChildren<Toggle>(Search::INCLUDE_INACTIVE);
    // If this toggle stayed in the list, Set would switch it straight back off.
    std::erase_if(toggles, [this](const Ref<Toggle>& other) { return other == this || other->group != group; });
    return toggles;
}
