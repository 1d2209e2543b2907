#pragma once

#include "platform/scene/Component.h"

/// Keeps its canvas across scene loads. A later copy with the same tag gives way to the first.
class PersistentUI : public Component {
    void OnCreated() override;
};
