#include "hud/widgets/UIButtonClickEventDispatcher.h"

#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace UI {

void UIButtonClickEventDispatcher::Describe(Fields<UIButtonClickEventDispatcher>& fields) {
    using Self = UIButtonClickEventDispatcher;
    fields.Add("buttonSfx", &Self::buttonSfx).Add("sfxOverride", &Self::sfxOverride);
}
REGISTER_TYPE(UIButtonClickEventDispatcher);

void UIButtonClickEventDispatcher::OnFirstRun() {
    if (const auto button = Get<Button>()) {
        button->onClick.Add(this, &UIButtonClickEventDispatcher::HandleButtonClick);
        return;
    }
    // A toggle also changes when its group or its menu sets it; only the player's own flip is heard.
    Get<Toggle>()->onValueChanged.Add(this, [this] {
        if (Get<Toggle>()->IsSelected()) HandleButtonClick();
    });
}

void UIButtonClickEventDispatcher::HandleButtonClick() {
    if (!IsEnabled()) return;
    if (sfxOverride) {
        OnUIButtonCustomSfx(sfxOverride);
    } else {
        OnUIButtonClicked(buttonSfx);
    }
}

}  // namespace UI
