#pragma once

#include "platform/scene/Component.h"

/// Marks a sprite that only guides the author: it is hidden in play.
class DebugHideSprite : public Component {
    void OnFirstRun() override;
};
