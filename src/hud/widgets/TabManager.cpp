/*
 * Switches between the pages of a tabbed panel. Header clicks and the two menu tab actions all end
 * in SwapTab, which updates every tab and then moves the selection into the new page. The tab
 * icons follow the input type, refreshed on activation and at each change.
 */
#include "hud/widgets/TabManager.h"

#include "common/InputAction.h"
#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/Selection.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void Tab::Describe(Fields<Tab>& fields) {
    fields.Add("TabButton", &Tab::TabButton)
        .Add("TabBackground", &Tab::TabBackground)
        .Add("TabContentBackground", &Tab::TabContentBackground)
        .Add("TabContent", &Tab::TabContent);
}

namespace UI {

void TabManager::Describe(Fields<TabManager>& fields) {
    fields.Add("tabs", &TabManager::tabs)
        .Add("enabledColor", &TabManager::enabledColor)
        .Add("disabledColor", &TabManager::disabledColor)
        .Add("leftBumperIcon", &TabManager::leftBumperIcon)
        .Add("rightBumperIcon", &TabManager::rightBumperIcon)
        .Method("SwapTab", &TabManager::SwapTab);
}
REGISTER_TYPE(TabManager);

void TabManager::OnCreated() {
    // The index is captured by value, so each header keeps its own number after the loop ends.
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i].TabButton->onClick.Add(this, [this, i] { SwapTab(i); });
    // Needs at least one tab, because `tabs.at` in SwapTab throws on an empty list.
    SwapTab(0);
}

void TabManager::OnActivated() {
    Listen(ControllerInputManager::OnInputTypeChanged, &TabManager::InputTypeChanged);
    InputTypeChanged();
}

void TabManager::InputTypeChanged() {
    for (const auto& glyph : {leftBumperIcon, rightBumperIcon}) {
        // Either icon may be left unassigned.
        if (glyph) glyph->SetActive(!ControllerInputManager::IsPointerBased());
    }
}

void TabManager::OnUpdate() {
    if (ControllerInputManager::IsPointerBased()) return;
    const int count = static_cast<int>(tabs.size());
    if (Input::WasPressed(InputAction::MenuTabRight)) {
        // Wraps past the last tab: with three tabs, index 2 leads to 3 % 3 = 0.
        SwapTab((_selectedTabIndex + 1) % count);
    } else if (Input::WasPressed(InputAction::MenuTabLeft)) {
        // Adding the count first keeps the left side of % from going negative, which C++ would
        // carry into the result. With three tabs, index 0 leads to 2 % 3 = 2.
        SwapTab((_selectedTabIndex + count - 1) % count);
    }
}

// Sets every tab rather than just the old and new ones, so the outcome doesn't depend on what was
// shown before. That also makes it fit for the first call from OnCreated.
void TabManager::SwapTab(int target) {
    _selectedTabIndex = target;
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i].TabContent->SetActive(i == target);
        tabs[i].TabContentBackground->SetEnabled(i == target);
        tabs[i].TabBackground->color = i == target ? enabledColor : disabledColor;
    }
    // Runs after the page is switched on. A page without a control passes null to the selection.
    Selection::Set(FindFirstSelectableInChildren(tabs.at(target).TabContent));
}

Ref<SceneObject> TabManager::FindFirstSelectableInChildren(Ref<SceneObject> page) {
    for (const auto& control : page->GetAllInChildren<Selectable>()) {
        // A control on the page object itself doesn't count, only those below it.
        if (page != &control->Object()) return control->Object();
    }
    Log::Warning("Did not find a selectable in the tab children");
    return nullptr;
}

}  // namespace UI
