/*
 * Registers the component and describes its one reference, under the field's own name.
 */
#include "frontend/input/SelectableObjectContainer.h"

namespace NubbinUI::ControllerSupport {

void SelectableObjectContainer::Describe(Fields<SelectableObjectContainer>& fields) {
    fields.Add("selectableObject", &SelectableObjectContainer::selectableObject);
}
REGISTER_TYPE(SelectableObjectContainer);

}  // namespace NubbinUI::ControllerSupport
