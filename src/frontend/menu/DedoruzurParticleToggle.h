#pragma once

#include "platform/scene/Component.h"

namespace NubbinUI::MainMenu::Dedoruzur {
class DedoruzurLevelSelector;
}

/// The embers that rise round the difficulty wheel while the ladder is on.
class DedoruzurParticleToggle : public Component {
public:
    static void Describe(Fields<DedoruzurParticleToggle>& fields);

    /// Does nothing while the ladder is off.
    void EnableSystem();
    void DisableSystem();

    Ref<NubbinUI::MainMenu::Dedoruzur::DedoruzurLevelSelector> DedoruzurLevelSelector;
};
