#pragma once

#include "platform/scene/Component.h"

/// Clears away the map of the last run.
class DestroyMapController : public Component {
    void OnActivated() override;
};
