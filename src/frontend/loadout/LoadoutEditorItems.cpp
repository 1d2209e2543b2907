/*
 * Drives the lines of the editors' lists. The base class decides when a line listens, and while it
 * does, OnUpdate has the derived line take its actions each frame. An orb line writes to its
 * LoadoutOrbData, and the text follows through OnAmountChanged. Deletion is only announced, for
 * the editor to carry out.
 */
#include "frontend/loadout/LoadoutEditorItems.h"

#include "battle/attacks/Attack.h"
#include "frontend/input/ControllerInputManager.h"
#include "frontend/loadout/LoadoutIcon.h"
#include "platform/input/Input.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "run/relics/Relic.h"

namespace NubbinUI::LoadoutManager {

void LoadoutEditorItem::Describe(Fields<LoadoutEditorItem>& fields) {
    fields.Add("iconImage", &LoadoutEditorItem::iconImage)
        .Add("nameText", &LoadoutEditorItem::nameText)
        .Add("contextButtons", &LoadoutEditorItem::contextButtons);
}
REGISTER_TYPE(LoadoutEditorItem);

void LoadoutEditorItem::OnActivated() {
    // Only the change to a pointer is handled. After a change back to the pad, the line stays
    // silent until it is selected again.
    Listen(UI::ControllerInputManager::OnInputTypeChanged, [this] {
        if (UI::ControllerInputManager::IsPointerBased()) ListenForControllerInput(false);
    });
}

void LoadoutEditorItem::OnUpdate() {
    if (_listeningForControllerInput) TakeCatalogActions();
}

void LoadoutEditorItem::OnSelect() { ListenForControllerInput(!UI::ControllerInputManager::IsPointerBased()); }

void LoadoutEditorItem::ListenForControllerInput(bool listening) {
    _listeningForControllerInput = listening;
    for (const auto& hint : contextButtons) hint->SetActive(listening);
}

void LoadoutEditorOrbItem::Describe(Fields<LoadoutEditorOrbItem>& fields) {
    fields.Base<LoadoutEditorItem>()
        .Add("amountText", &LoadoutEditorOrbItem::amountText)
        .Method("AddOne", &LoadoutEditorOrbItem::AddOne)
        .Method("DeleteOne", &LoadoutEditorOrbItem::DeleteOne)
        .Method("DeleteOrb", &LoadoutEditorOrbItem::DeleteOrb);
}
REGISTER_TYPE(LoadoutEditorOrbItem);

void LoadoutEditorOrbItem::Initialize(std::shared_ptr<LoadoutOrbData> data) {
    // Shared with the editor's list, so a count changed on this line is changed there too.
    _orbData = std::move(data);
    ShowOrbOn(*iconImage, _orbData->orbPrefab);
    nameText->SetText(_orbData->orbPrefab->Get<Battle::Attacks::Attack>()->Name());
    // Shows the starting count; the subscription below takes care of later changes.
    SetAmount(_orbData->Amount());
    _orbData->OnAmountChanged.Add(this, &LoadoutEditorOrbItem::SetAmount);
}

void LoadoutEditorOrbItem::SetAmount(int count) { amountText->SetText(fmt::format("x{0}", count)); }

// At MOST the count stays as it is.
void LoadoutEditorOrbItem::AddOne() { _orbData->SetAmount(std::min(_orbData->Amount() + 1, LoadoutOrbData::MOST)); }

// From 1 this gives 0, and from 0 the max of -1 and 0 gives 0 again.
void LoadoutEditorOrbItem::DeleteOne() { _orbData->SetAmount(std::max(_orbData->Amount() - 1, 0)); }

void LoadoutEditorOrbItem::TakeCatalogActions() {
    // At most one action is taken per frame, and adding comes first.
    if (Input::WasPressed("CatalogAddOrb")) {
        AddOne();
    } else if (Input::WasPressed("CatalogRemoveOrb")) {
        DeleteOne();
    } else if (Input::WasPressed("CatalogDeleteOrb")) {
        Run(DeleteOrbNextFrame());
    }
}

// At once, the line that gains the selection would hear the same press.
Routine LoadoutEditorOrbItem::DeleteOrbNextFrame() {
    co_await EndOfFrame();
    DeleteOrb();
}

void LoadoutEditorRelicItem::Describe(Fields<LoadoutEditorRelicItem>& fields) {
    fields.Base<LoadoutEditorItem>().Method("DeleteRelic", &LoadoutEditorRelicItem::DeleteRelic);
}
REGISTER_TYPE(LoadoutEditorRelicItem);

void LoadoutEditorRelicItem::Initialize(Ref<Relics::Relic> relic) {
    _relic = relic;
    iconImage->sprite = relic->sprite;
    nameText->SetTerm(relic->nameKey());
}

void LoadoutEditorRelicItem::TakeCatalogActions() {
    if (Input::WasReleased("CatalogDeleteOrb")) Run(DeleteRelicNextFrame());
}

// Waits for the same reason as the orb line, here with a release: the next line to be selected
// would otherwise find it in this frame.
Routine LoadoutEditorRelicItem::DeleteRelicNextFrame() {
    co_await EndOfFrame();
    DeleteRelic();
}

}  // namespace NubbinUI::LoadoutManager
