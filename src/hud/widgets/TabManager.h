#pragma once

#include "platform/scene/Component.h"

class Button;
class Image;

/// One page of a tabbed panel, with its header.
struct Tab {
    static void Describe(Fields<Tab>& fields);

    Ref<Button> TabButton;
    Ref<Image> TabBackground;
    Ref<Image> TabContentBackground;
    Ref<SceneObject> TabContent;
};

namespace UI {

/// Shows one of several pages, chosen by their headers or with the shoulder buttons.
class TabManager : public Component {
public:
    static void Describe(Fields<TabManager>& fields);

    std::vector<Tab> tabs;
    /// For the header of the current tab, and for the others.
    Color enabledColor, disabledColor;
    Ref<SceneObject> leftBumperIcon, rightBumperIcon;

    void SwapTab(int target);
    void InputTypeChanged();
    /// Warns when the page has none.
    static Ref<SceneObject> FindFirstSelectableInChildren(Ref<SceneObject> page);

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnUpdate() override;

    int _selectedTabIndex = 0;
};

}  // namespace UI
