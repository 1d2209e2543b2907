#pragma once

#include "platform/scene/Component.h"

namespace NubbinUI::ControllerSupport {

/// Lets an input action click its button: on release, or once for each push of an axis.
class MapButtonToInput : public Component {
public:
    static void Describe(Fields<MapButtonToInput>& fields);

    void Submit();
    void SelectControl();

    /// The action that works the control, and which way to push it.
    const std::string& Action() const { return _inputAction; }
    float Direction() const { return _isAxisNegative ? -1.0f : 1.0f; }

private:
    void OnActivated() override;
    void OnUpdate() override;

    bool IsListening() const;
    bool IsAxisPushed() const;

    std::string _inputAction = "UICancel";
    bool _isAxisNegative = false;
    bool _isAxisPositive = false;
    /// The button belongs to a blocking window, and so works while one is open.
    bool _isBlockingWindow = false;
    bool _waitForZero = false;
    /// The action went down while this button was listening, so its release is meant for this button.
    bool _heardPress = false;
};

}  // namespace NubbinUI::ControllerSupport
