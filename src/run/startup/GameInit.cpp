/*
 * Prepares a run in a single pass when its scene first runs: health and the static run state are
 * reset, then LoadData->NewGame picks the path. A continued run gets a provisional deck and goes
 * straight to its scene. A new one is given its orbs and relics, then waits on the relic offer,
 * where ChooseRelic previews and AddRelic or SkipRelic closes. Both of those leave through
 * SkipRelic, which loads the scene once the offer has faded out.
 */
#include "run/startup/GameInit.h"

#include "frontend/input/Selection.h"
#include "hud/relics/RelicIcon.h"
#include "platform/text/Text.h"
#include "platform/text/TextParameters.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "run/data/ClassLoadoutData.h"
#include "run/data/FloatVariable.h"
#include "run/data/LoadMapData.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckData.h"
#include "run/deck/DeckManager.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "world/rewards/UpgradeConfirmationPanel.h"

namespace {

constexpr int RELICS_OFFERED = 3;
// A maximum of 100 becomes 80.
constexpr float REDUCED_MAX_HEALTH_SHARE = 0.8f;

/// The header that stays on screen through the whole run.
Ref<CanvasGroup> PersistentInterface() {
    // Null when no object has the tag or the object has no CanvasGroup, so callers check before
    // they use it.
    const auto header = Scenes::FindWithTag("PersistentUI");
    return header ? header->Get<CanvasGroup>() : nullptr;
}

}  // namespace

void GameInit::Describe(Fields<GameInit>& fields) {
    fields.Add("playerHealth", &GameInit::playerHealth)
        .Add("maxPlayerHealth", &GameInit::maxPlayerHealth)
        .Add("_dedoruzurManager", &GameInit::_dedoruzurManager)
        .Add("_deckManager", &GameInit::_deckManager)
        .Add("_relicManager", &GameInit::_relicManager)
        .Add("_initialDeck", &GameInit::_initialDeck)
        .Add("LoadData", &GameInit::LoadData)
        .Add("_chooseRelicCanvas", &GameInit::_chooseRelicCanvas)
        .Add("_chooseRelicIcons", &GameInit::_chooseRelicIcons)
        .Add("_chooseRelicNames", &GameInit::_chooseRelicNames)
        .Add("_chooseRelicDescriptions", &GameInit::_chooseRelicDescriptions)
        .Add("_upgradeConfirmationPanel", &GameInit::_upgradeConfirmationPanel)
        .Add("_chooseRelicCanvasFadeInTime", &GameInit::_chooseRelicCanvasFadeInTime)
        .Add("_chooseRelicCanvasFadeOutTime", &GameInit::_chooseRelicCanvasFadeOutTime)
        .Method("ChooseRelic", &GameInit::ChooseRelic)
        .Method("AddRelic", &GameInit::AddRelic)
        .Method("SkipRelic", &GameInit::SkipRelic);
}
REGISTER_TYPE(GameInit);

void GameInit::OnFirstRun() {
    if (!playerHealth || !maxPlayerHealth) return Log::Error("Player health vars aren't set in GameInit!");
    ResetHealth();
    // These statics outlive the scene, so they are cleared for new and continued runs alike,
    // before either path can load the next scene.
    StaticGameData::hasReachedBoss = false;
    StaticGameData::specificNodeOverride = nullptr;
    StaticGameData::relicRarityOverride = Relics::RelicRarity::NONE;
    if (LoadData->NewGame) {
        StartNewRun();
        OfferRelics();
    } else {
        ContinueRun();
    }
}

void GameInit::ResetHealth() const {
    // The reset comes first so that the share is taken of the full value: without it, a maximum
    // already cut from 100 to 80 would drop to 64. The result is rounded to a whole number, 72
    // giving 57.6 and then 58. Current health is copied last, so it starts at the reduced maximum.
    maxPlayerHealth->Reset();
    if (_dedoruzurManager->ShouldReduceMaxHP()) {
        maxPlayerHealth->Set(std::nearbyint(maxPlayerHealth->Value() * REDUCED_MAX_HEALTH_SHARE));
    }
    playerHealth->Set(maxPlayerHealth->Value());
}

void GameInit::ContinueRun() const {
    _deckManager->InstantiateDeck(_initialDeck->Balls);
    _relicManager->Reset();
    // No offer is shown on this path, so the header appears at once instead of fading in.
    if (const auto header = PersistentInterface()) header->alpha = 1;
    Scenes::Load(LoadData->SceneToLoad);
}

// The relic manager is reset before the starting relics go in, and the deck is made before extra
// orbs are added to it. Two additional stones mean two more copies of stonePrefab on top of the
// starting orbs; zero adds none.
void GameInit::StartNewRun() const {
    _relicManager->Reset();
    _relicManager->SetupInternalRelicPools();
    StaticGameData::totalFloorCount = 0;
    _deckManager->InstantiateDeck(StartingOrbs());
    for (const auto& relic : StaticGameData::StartingRelics) _relicManager->AddRelic(relic);
    for (int i = 0; i < _dedoruzurManager->AdditionalStarterStones(); ++i) {
        _deckManager->AddOrbToDeck(_dedoruzurManager->stonePrefab);
    }
    if (_dedoruzurManager->ShouldAddCursedOrb()) _deckManager->AddOrbToDeck(_dedoruzurManager->dudOrb1Prefab);
}

/// Nobody sets out with an empty satchel.
std::vector<Ref<SceneObject>> GameInit::StartingOrbs() const {
    // Orbs picked beforehand win outright; the selected class's loadout is used only when there
    // are none, and the two are not mixed.
    if (!StaticGameData::StartingOrbs.empty()) return StaticGameData::StartingOrbs;
    return _relicManager->LoadoutOf(_deckManager->SelectedClass())->StartingOrbs;
}

void GameInit::OfferRelics() {
    Tweens::Fade(_chooseRelicCanvas->Get<CanvasGroup>(), 1, _chooseRelicCanvasFadeInTime);
    if (const auto header = PersistentInterface()) Tweens::Fade(header, 1, _chooseRelicCanvasFadeInTime)->From(0.0f);
    _chosenRelics = _relicManager->GetMultipleRelicsOfRarity(RELICS_OFFERED, Relics::RelicRarity::COMMON, true);
    // Runs over the icons, not the relics, so that a slot left without a relic is visited and
    // hidden too.
    for (std::size_t i = 0; i < _chooseRelicIcons.size(); ++i) ShowOffer(i);
}

void GameInit::ShowOffer(std::size_t index) const {
    const Ref<RelicIcon> icon = _chooseRelicIcons[index];
    // With three icons and two relics, index 2 ends here and its whole button disappears, not just
    // the icon.
    if (index >= _chosenRelics.size()) return icon->GetInParents<Button>()->Object().SetActive(false);
    const Ref<Relics::Relic> relic = _chosenRelics[index];
    icon->SetRelic(relic);
    icon->GetInParents<TextParameters>()->Set("DECK_SIZE_HEAL_TOTAL", Relics::RelicManager::GetDeckSizeHealValue());
    _chooseRelicNames.at(index)->SetTerm(relic->nameKey());
    _chooseRelicDescriptions.at(index)->SetTerm(relic->descKey());
}

// Nothing is granted yet: another choice simply replaces _chosenRelic until the offer closes. An
// index past the relics dealt is ignored.
void GameInit::ChooseRelic(int index) {
    if (!_relicsAvailable || index < 0 || index >= std::ssize(_chosenRelics)) return;
    _chosenRelic = _chosenRelics[index];
    _upgradeConfirmationPanel->Object().SetActive(true);
    _upgradeConfirmationPanel->PopulateDataForRelic(_chosenRelic);
    Selection::Offer(_upgradeConfirmationPanel->confirmationButton());
}

void GameInit::AddRelic() {
    if (!_relicsAvailable || !_chosenRelic) return;
    _upgradeConfirmationPanel->Object().SetActive(false);
    _relicManager->AddRelic(_chosenRelic);
    // The offer is still open here, so SkipRelic passes its own check and does the leaving for
    // both outcomes.
    SkipRelic();
}

void GameInit::SkipRelic() {
    // The first call closes the offer for good. Further clicks during the fade stop here, and in
    // ChooseRelic and AddRelic, so one relic at most is taken and the scene is loaded once.
    if (!std::exchange(_relicsAvailable, false)) return;
    RelicIcon::HideTooltip(false);
    const auto offer = _chooseRelicCanvas->Get<CanvasGroup>();
    offer->catchesPointer = false;
    Tweens::Stop(offer);  // it may still be fading in
    Tweens::Fade(offer, 0, _chooseRelicCanvasFadeOutTime)->Then(this, [this] { Scenes::Load(LoadData->SceneToLoad); });
}
