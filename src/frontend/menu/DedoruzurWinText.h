#pragma once

#include "platform/scene/Component.h"

class Button;
namespace Dedoruzur {
class DedoruzurManager;
}

namespace NubbinUI {

/// The win screen's word that a new level of the ladder has opened.
class DedoruzurWinText : public Component {
public:
    static void Describe(Fields<DedoruzurWinText>& fields);

    Ref<Dedoruzur::DedoruzurManager> dedoruzurManager;
    Ref<Button> restartButton;

private:
    void OnActivated() override;
};

}  // namespace NubbinUI
