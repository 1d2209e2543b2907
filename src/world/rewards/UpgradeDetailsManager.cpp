/*
 * Builds the rows that explain an orb or a relic. The Populate methods call Begin to remove the
 * old rows and set the title, then create new rows through AddRow. Each row made there goes into
 * _elementsToClear, which the next Begin empties. CreateUpgradeDetails and CreateSimpleDetails add
 * to the same list without calling Begin, so they have to come after a Populate call for their
 * rows to stay with that content.
 */
#include "world/rewards/UpgradeDetailsManager.h"

#include "battle/attacks/Attack.h"
#include "platform/text/Text.h"
#include "run/deck/DeckManager.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "world/rewards/UpgradeDetails.h"

using NubbinUI::PostBattle::UpgradeDetailsDamageIcon;

void UpgradeDetailsManager::Describe(Fields<UpgradeDetailsManager>& fields) {
    using Self = UpgradeDetailsManager;
    fields.Add("_dedoruzurManager", &Self::_dedoruzurManager)
        .Add("_deckManager", &Self::_deckManager)
        .Add("_relicManager", &Self::_relicManager)
        .Add("_orbTitle", &Self::_orbTitle)
        .Add("_damageRows", &Self::_damageRows)
        .Add("_upgradeDetailsPrefab", &Self::_upgradeDetailsPrefab)
        .Add("_upgradeDetailsDmgIconPrefab", &Self::_upgradeDetailsDmgIconPrefab)
        .Add("_upgradeDetailsDmgIconNoUpgrade", &Self::_upgradeDetailsDmgIconNoUpgrade)
        .Add("_upgradeDetailsNoUpgradePossible", &Self::_upgradeDetailsNoUpgradePossible)
        .Add("_upgradeDetailsDescriptionPrefab", &Self::_upgradeDetailsDescriptionPrefab);
}
REGISTER_TYPE(UpgradeDetailsManager);

template <class Row>
Ref<Row> UpgradeDetailsManager::AddRow(Ref<SceneObject> rowTemplate, Ref<SceneObject> parent) {
    // Checked before anything is created, so a template without the wanted component leaves no
    // stray object behind. Callers test the result for null.
    if (!rowTemplate->Has<Row>()) return nullptr;
    // Begin switches the damage holder off; the first damage row brings it back.
    if (parent) parent->SetActive(true);
    const auto row = Instantiate(rowTemplate, {.parent = parent ? parent : Ref<SceneObject>(Object())});
    _elementsToClear.push_back(row);
    return row->Get<Row>();
}

void UpgradeDetailsManager::PopulateUpgradeDetails(Ref<Attack> before, Ref<Attack> after) {
    Prepare(*before);
    if (after) Prepare(*after);
    Begin(before->Name());
    for (const int crits : {0, 1}) {
        const float present = before->GetModifiedDamagePerPeg(crits);
        // Without a next level both figures are equal, which leads to the plain row below.
        const float upgraded = after ? after->GetModifiedDamagePerPeg(crits) : present;
        const float ratio = before->GetDamageModMultiplier(crits);
        // Going from 2 to 3 makes a row with both figures. An equal or lower figure makes a plain
        // row with the present one, still coloured by its ratio.
        if (present < upgraded) {
            CreateUpgradeIconDetails(crits > 0, present, upgraded, ratio);
        } else {
            CreateSimpleIconDetails(crits > 0, present, ratio);
        }
    }
    CreateDescription(before->Description(), after ? after->Description() : "");
}

void UpgradeDetailsManager::PopulateSingleOrbDetails(Ref<Attack> attack) {
    Prepare(*attack);
    Begin(attack->Name());
    // The ratio of 1 leaves the figures in their plain colour.
    for (const int crits : {0, 1}) CreateSimpleIconDetails(crits > 0, attack->GetModifiedDamagePerPeg(crits), 1);
    // Passed as the "after" text with nothing before it, so the row shows that text alone and no
    // arrow.
    CreateDescription("", attack->Description());
}

void UpgradeDetailsManager::PopulateRelicDetails(Ref<Relics::Relic> relic) {
    // Begin takes finished text, so the name is translated here, while the description goes on as
    // a key for the row to resolve.
    Begin(Strings::Translate(relic->nameKey()));
    CreateDescriptionWithLocKey("", relic->descKey());
}

void UpgradeDetailsManager::Prepare(Attack& attack) const {
    // Works on the attack it is given, not on a copy, and has to run before the damage and
    // description are read.
    attack.SoftInit(_deckManager, _relicManager, _dedoruzurManager);
    attack.ClearBattleParameters();
}

void UpgradeDetailsManager::Begin(std::string title) {
    // The exchange empties the member first, so it never holds rows that are already destroyed.
    for (const auto& row : std::exchange(_elementsToClear, {})) row->Destroy();
    if (_damageRows) _damageRows->SetActive(false);
    _orbTitle->SetText(std::move(title));
}

void UpgradeDetailsManager::CreateSimpleIconDetails(bool isCrit, float value, float ratio) {
    if (const auto row = AddRow<UpgradeDetailsDamageIcon>(_upgradeDetailsDmgIconNoUpgrade, _damageRows)) {
        // The format drops trailing zeros and keeps six significant digits: 2.0 becomes "2" and
        // 2.5 stays "2.5".
        row->InitWithIcon(isCrit, fmt::format("{:g}", value), "", ratio);
    }
}

void UpgradeDetailsManager::CreateUpgradeIconDetails(bool isCrit, float before, float after, float beforeRatio) {
    if (const auto row = AddRow<UpgradeDetailsDamageIcon>(_upgradeDetailsDmgIconPrefab, _damageRows)) {
        row->InitWithIcon(isCrit, fmt::format("{:g}", before), fmt::format("{:g}", after), beforeRatio);
    }
}

void UpgradeDetailsManager::CreateDescription(const std::string& before, const std::string& after) {
    if (before.empty() && after.empty()) return;
    if (const auto row = AddRow<UpgradeDetailsDescription>(_upgradeDetailsDescriptionPrefab)) {
        row->InitializeDescription(before, after);
    }
}

void UpgradeDetailsManager::CreateDescriptionWithLocKey(const std::string& before, const std::string& after) {
    if (const auto row = AddRow<UpgradeDetailsDescription>(_upgradeDetailsDescriptionPrefab)) {
        const int deckSizeHeal = Relics::RelicManager::GetDeckSizeHealValue();
        // Set before the term, so the value is in place when the text takes it up.
        row->UpdateLocalizationParameters("DECK_SIZE_HEAL_TOTAL", std::to_string(deckSizeHeal));
        row->InitializeDescriptionWithLocKey(before, after);
    }
}

void UpgradeDetailsManager::CreateUpgradeDetails(const std::string& title, const std::string& before,
                                                 const std::string& after) {
    if (const auto row = AddRow<UpgradeDetails>(_upgradeDetailsPrefab)) row->Initialize(title, before, after, 1);
}

void UpgradeDetailsManager::CreateSimpleDetails(const std::string& title, const std::string& value, float ratio) {
    if (const auto row = AddRow<UpgradeDetails>(_upgradeDetailsNoUpgradePossible)) {
        row->Initialize(title, value, "", ratio);
    }
}
