#pragma once

#include "world/rewards/UpgradeOption.h"

class Text;
class UpgradeDetailsManager;
namespace Nubbin::PegMinigame {
class Reward;
}
namespace Relics {
class Relic;
}

namespace NubbinUI::PostBattle {

/// Shows one orb or relic in full, over a button that confirms what is to happen to it. Whoever fills the panel also
/// shows and hides it. Only an upgrade, a removal and a duplication bind their orb to the button.
class UpgradeConfirmationPanel : public Component {
public:
    using Orb = Ref<SceneObject>;

    static void Describe(Fields<UpgradeConfirmationPanel>& fields);

    Ref<SceneObject> confirmationButton() const { return _confirmationButton; }

    void PopulateDataForOrbUpgrade(Orb orb);
    void PopulateDataForNewOrb(Orb orb);
    void PopulateDataForRemoveOrb(Orb orb);
    void PopulateDataForDuplication(Orb orb);
    /// Without the button.
    void PopulateDataForInspectOrb(Orb orb);
    void PopulateDataForRelic(Ref<Relics::Relic> relic);
    /// Does nothing for null.
    void PopulateDataForReward(const Nubbin::PegMinigame::Reward* reward);

private:
    void ShowButton(const char* term, UpgradeOption::UpgradeType type, Orb boundOrb = {}) const;
    void HideButton() const;
    void PopulateSingleOrbDetails(Orb orb) const;
    void ShowOrb(Orb orb) const;
    void PopulateOrbLevelDisplay(Ref<Battle::Attacks::Attack> attack) const;

    Ref<Image> _orbImage;
    Ref<Image> _levelTextHolder;
    Ref<SceneObject> _confirmationButton;
    Ref<Text> _confirmationText;
    Ref<UpgradeDetailsManager> _upgradeDetailsManager;
    Ref<Sprite> _orbLevel1Sprite, _orbLevel2Sprite, _orbLevel3Sprite;
};

}  // namespace NubbinUI::PostBattle
