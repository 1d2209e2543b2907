/*
 * Keeps the header's gold, floor and map title in step with the run. A gold change is first added
 * to a pending sum and pulses beside the amount; EndGoldChange then lets it fly into the amount,
 * which counts up or down to the true value on the way. Additions wait for an orb to be destroyed,
 * while a removal flies as soon as its pulse ends. LandChange is the resting state that a finished
 * or interrupted flight and a fresh activation share.
 */
#include "hud/bars/PlayerInfoUI.h"

#include "board/orbs/PachinkoBall.h"
#include "platform/text/Text.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "run/gold/CurrencyManager.h"
#include "run/relics/RelicManager.h"
#include "world/map/MapController.h"
#include "world/map/MapPreviewOpenClose.h"

namespace NubbinUI {

using Currency::CurrencyManager;

namespace {

constexpr float PULSE_TIME = 1;
constexpr float FLIGHT_TIME = 0.5f;

int Gold() { return CurrencyManager::Instance()->GoldAmount(); }

}  // namespace

void PlayerInfoUI::Describe(Fields<PlayerInfoUI>& fields) {
    fields.Add("goldText", &PlayerInfoUI::goldText)
        .Add("floorText", &PlayerInfoUI::floorText)
        .Add("dedoruzurText", &PlayerInfoUI::dedoruzurText)
        .Add("mapTitleText", &PlayerInfoUI::mapTitleText)
        .Add("goldChangeText", &PlayerInfoUI::goldChangeText)
        .Add("mapTitle", &PlayerInfoUI::mapTitle)
        .Add("addGoldColor", &PlayerInfoUI::addGoldColor)
        .Add("removeGoldColor", &PlayerInfoUI::removeGoldColor);
}
REGISTER_TYPE(PlayerInfoUI);

void PlayerInfoUI::OnCreated() {
    _goldChangeHome = goldChangeText->Rect().AnchoredPosition();
    // The floor is followed also while the header is switched off.
    Map::MapController::OnNodeSelectionEvent.Add(this, &PlayerInfoUI::ChangeFloorText);
    Relics::RelicManager::OnRelicsReset.Add(this, &PlayerInfoUI::ClearFloorText);
}

void PlayerInfoUI::OnActivated() {
    Listen(CurrencyManager::OnGoldAdded, &PlayerInfoUI::ChangeGoldTextAdd);
    Listen(CurrencyManager::OnGoldRemoved, &PlayerInfoUI::ChangeGoldTextRemove);
    Listen(Map::MinimapView::MapPreviewOpenClose::onMapPreviewToggled, &PlayerInfoUI::ShowMapTitle);
    Listen(PachinkoBall::OnPachinkoBallDestroyed, &PlayerInfoUI::EndGoldChange);
    // A change still pending from before the header was switched off is dropped, and the full
    // amount is shown at once.
    currentGoldChange = 0;
    LandChange();
}

void PlayerInfoUI::ChangeGoldTextAdd(int, int amountChange, bool silent) {
    // Silent changes skip the pulse and the flight and just rewrite the amount.
    if (silent) return ShowGold(Gold());
    // The first addition of a series starts the sum afresh, so a pending removal is not mixed in:
    // +3 after a pending -5 reads +3, not -2.
    if (!std::exchange(goldChangeTriggered, true)) currentGoldChange = 0;
    DoGoldTextChange(amountChange, addGoldColor);
}

void PlayerInfoUI::ChangeGoldTextRemove(int, int amountChange, bool silent) {
    if (silent) return ShowGold(Gold());
    _endsWithPulse = true;
    DoGoldTextChange(amountChange, removeGoldColor);
}

void PlayerInfoUI::DoGoldTextChange(int amountChange, Color color) {
    // A flight under way is landed early, as it moves the same text that the new change needs. The
    // new amount is then held back from the total until its own flight.
    if (_flight) {
        Stop(_flight);
        LandChange();
        ShowGold(Gold() - amountChange);
    }
    currentGoldChange += amountChange;
    goldChangeText->SetText(fmt::format("{:+}", currentGoldChange));
    goldChangeText->Object().SetActive(true);
    Stop(_pulse);
    _pulse = Run(Pulse(color));
}

Routine PlayerInfoUI::Pulse(Color color) {
    for (float time = 0; time < PULSE_TIME; time += Time::Delta()) {
        goldChangeText->color = Math::Mix(color, Color::WHITE, EaseAt(Ease::OutQuad, time / PULSE_TIME));
        co_await NextFrame();
    }
    // After additions the text stays, so that further ones can still join the sum.
    if (_endsWithPulse) EndGoldChange();
}

void PlayerInfoUI::EndGoldChange() {
    goldChangeTriggered = false;
    _endsWithPulse = false;
    if (_flight) return;
    // The sum is handed over and zeroed in one step, so the next change counts from 0.
    _flight = Run(FlyIntoAmount(std::exchange(currentGoldChange, 0)));
    // Pulse writes the whole colour, alpha included, and would undo the fade of the flight. Pulse
    // can itself be the caller, so nothing follows this stop.
    Stop(_pulse);
}

Routine PlayerInfoUI::FlyIntoAmount(int change) {
    RectTransform& rect = goldChangeText->Rect();
    // Dividing the world distance by the world scale gives the text's own units: 1 up at a scale
    // of 0.5 is a rise of 2.
    const float rise = (goldText->Object().Position().y - rect.Object().Position().y) / rect.Object().WorldScale().y;
    for (float time = 0; time < FLIGHT_TIME; time += Time::Delta()) {
        const float share = EaseAt(Ease::OutQuad, time / FLIGHT_TIME);
        rect.SetAnchoredPosition(_goldChangeHome + Vec2(0, rise * share));
        goldChangeText->color.a = 1 - share;
        // Gold() already holds the change, so the part yet to land is taken off. With 120 gold
        // after +20 it starts at 100, and halfway in time, at a share of 0.75, it shows 115.
        ShowGold(Gold() - Math::RoundToInt(static_cast<float>(change) * (1 - share)));
        co_await NextFrame();
    }
    LandChange();
}

void PlayerInfoUI::LandChange() {
    goldChangeText->Object().SetActive(false);
    goldChangeText->Rect().SetAnchoredPosition(_goldChangeHome);
    ShowGold(Gold());
}

void PlayerInfoUI::ShowGold(int amount) { goldText->SetText(std::to_string(amount)); }

void PlayerInfoUI::ChangeFloorText(const std::string& mapName, int floor, int dedoruzurLevel) {
    dedoruzurText->SetText(
        dedoruzurLevel > 0 ? fmt::format("{} {}", Strings::Translate("Menu/play_dedoruzur"), dedoruzurLevel) : "");
    floorText->SetText(fmt::format("{} - {} {}", mapName, Strings::Translate("Menu/floor_label"), floor));
    // The map title repeats the floor line, because ShowMapTitle hides the original while the map
    // preview is open.
    mapTitleText->SetText(floorText->GetText());
}

/// A new run is on no floor yet.
void PlayerInfoUI::ClearFloorText() {
    floorText->SetText("");
    dedoruzurText->SetText("");
}

void PlayerInfoUI::ShowMapTitle(bool open) {
    floorText->Object().SetActive(!open);
    dedoruzurText->Object().SetActive(!open);
    mapTitle->SetActive(open);
}

}  // namespace NubbinUI
