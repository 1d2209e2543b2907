#pragma once

#include "platform/scene/Component.h"

class Tween;

namespace NubbinUI {

/// Lets its image fade out and in without end, as a warning.
class ContinuousFlash : public Component {
public:
    void StartFlash();
    /// Leaves the image untinted.
    void StopFlash();

private:
    Ref<Tween> _tween;
};

}  // namespace NubbinUI
