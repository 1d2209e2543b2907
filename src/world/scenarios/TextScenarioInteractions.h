#pragma once

#include "platform/core/ClassWide.h"
#include "run/relics/RelicRarity.h"
#include "world/rewards/UpgradeOption.h"

namespace NubbinUI::PostBattle {
class UpgradeConfirmationPanel;
}
namespace Relics {
class Relic;
class RelicManager;
}  // namespace Relics

namespace Scenarios {

/// The panel on which a text scenario offers relics. It is a blocking window.
class TextScenarioInteractions : public Component {
public:
    static inline Event<> OnInteractionComplete;
    static inline bool& isOpen = ClassWide(false);

    static void Describe(Fields<TextScenarioInteractions>& fields);

    // Each opens the panel.
    void OfferRelic(Relics::RelicRarity rarity, int numChoices);
    void OfferSpecificRelic(Ref<Relics::Relic> relic) { Offer({relic}, true); }
    void OfferSpecificRelicNonSkippable(Ref<Relics::Relic> relic) { Offer({relic}, false); }

    Ref<Relics::RelicManager> relicManager;
    /// The conversation, which is hidden meanwhile.
    Ref<SceneObject> mainText;
    /// Holds a button with a `RelicIcon` for each choice.
    Ref<SceneObject> relicPanel;
    Ref<SceneObject> skipRelicButton;
    Ref<NubbinUI::PostBattle::UpgradeConfirmationPanel> upgradeConfirmationPanel;

private:
    using UpgradeType = NubbinUI::PostBattle::UpgradeOption::UpgradeType;

    void OnActivated() override;
    void OnDeactivated() override;

    void Offer(const std::vector<Ref<Relics::Relic>>& relics, bool skippable);
    Routine SelectNextFrame(Ref<SceneObject> button);
    void HandleUpgradeOptionClicked(UpgradeType type, Ref<SceneObject> clickedButton, Ref<SceneObject> chosen);
    void ShowRelicDetails(Ref<SceneObject> clickedButton, Ref<Relics::Relic> relic);
    void EndInteraction();

    Ref<Relics::Relic> _stagedRelic;
};

}  // namespace Scenarios
