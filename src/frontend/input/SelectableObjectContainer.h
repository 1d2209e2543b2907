#pragma once

#include "platform/scene/Component.h"

namespace NubbinUI::ControllerSupport {

/// Names the element to select first in its panel. The panel keeps it current.
class SelectableObjectContainer : public Component {
public:
    static void Describe(Fields<SelectableObjectContainer>& fields);

    Ref<SceneObject> selectableObject;

    Ref<SceneObject> GetSelectableObject() const { return selectableObject; }
};

}  // namespace NubbinUI::ControllerSupport
