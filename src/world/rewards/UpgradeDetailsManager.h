#pragma once

#include "platform/scene/Component.h"

class DeckManager;
class Text;
namespace Battle::Attacks {
class Attack;
}
namespace Dedoruzur {
class DedoruzurManager;
}
namespace Relics {
class Relic;
class RelicManager;
}  // namespace Relics

/// Writes an orb or a relic out in the confirmation panel: its name, its numbers and its description.
class UpgradeDetailsManager : public Component {
public:
    using Attack = Battle::Attacks::Attack;

    static void Describe(Fields<UpgradeDetailsManager>& fields);

    /// `after` is none for an orb at its highest level.
    void PopulateUpgradeDetails(Ref<Attack> before, Ref<Attack> after);
    void PopulateSingleOrbDetails(Ref<Attack> attack);
    void PopulateRelicDetails(Ref<Relics::Relic> relic);

    /// Rows with a title in place of a peg.
    void CreateUpgradeDetails(const std::string& title, const std::string& before, const std::string& after);
    void CreateSimpleDetails(const std::string& title, const std::string& value, float ratio);

private:
    void Prepare(Attack& attack) const;
    void Begin(std::string title);
    template <class Row>
    Ref<Row> AddRow(Ref<SceneObject> rowTemplate, Ref<SceneObject> parent = {});
    void CreateSimpleIconDetails(bool isCrit, float value, float ratio);
    void CreateUpgradeIconDetails(bool isCrit, float before, float after, float beforeRatio);
    void CreateDescription(const std::string& before, const std::string& after);
    void CreateDescriptionWithLocKey(const std::string& before, const std::string& after);

    Ref<Dedoruzur::DedoruzurManager> _dedoruzurManager;
    Ref<DeckManager> _deckManager;
    Ref<Relics::RelicManager> _relicManager;
    Ref<Text> _orbTitle;
    /// Holds the damage rows side by side; without it they lie under the manager like all others.
    Ref<SceneObject> _damageRows;
    Ref<SceneObject> _upgradeDetailsPrefab;
    Ref<SceneObject> _upgradeDetailsDmgIconPrefab;
    Ref<SceneObject> _upgradeDetailsDmgIconNoUpgrade;
    Ref<SceneObject> _upgradeDetailsNoUpgradePossible;
    Ref<SceneObject> _upgradeDetailsDescriptionPrefab;

    std::vector<Ref<SceneObject>> _elementsToClear;
};
