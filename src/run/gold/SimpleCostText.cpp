/*
 * Shows a price and keeps its colour and click sound in step with the purse. Setting a price,
 * being activated and each change of gold all lead to the same check, which reads the purse afresh
 * and ignores what the event carried.
 */
#include "run/gold/SimpleCostText.h"

#include "frontend/audio/UIAudioManager.h"
#include "hud/widgets/UIButtonClickEventDispatcher.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "run/gold/CurrencyManager.h"

namespace Currency {
namespace {

constexpr float PUNCH_SHARE_OF_WIDTH = 0.1f;
constexpr float PUNCH_TIME = 0.08f;

}  // namespace

void SimpleCostText::Describe(Fields<SimpleCostText>& fields) {
    fields.Add("goldAmount", &SimpleCostText::goldAmount)
        .Add("_unaffordableColor", &SimpleCostText::_unaffordableColor)
        .Method("AttemptUnaffordablePurchase", &SimpleCostText::AttemptUnaffordablePurchase);
}
REGISTER_TYPE(SimpleCostText);

void SimpleCostText::OnActivated() {
    Listen(CurrencyManager::OnGoldAdded, &SimpleCostText::CheckAffordability);
    Listen(CurrencyManager::OnGoldRemoved, &SimpleCostText::CheckAffordability);
    // Catches up with gold that changed before the component was listening.
    CheckAffordability();
}

/// Found on first use, because offers are priced before their window is shown.
Ref<Text> SimpleCostText::GoldText() {
    if (!_goldText) {
        _goldText = Get<Text>();
        // Taken before the first recolouring, or the warning colour could be kept as the normal
        // one.
        _defaultColor = _goldText->color;
    }
    return _goldText;
}

void SimpleCostText::SetGold(int price) {
    // Set before the label is shown, because showing it can run OnActivated, which already checks
    // this price.
    goldAmount = price;
    Object().Parent()->SetActive(price != 0);
    GoldText()->SetText(std::to_string(price));
    CheckAffordability();
}

void SimpleCostText::CheckAffordability() {
    // A price of 0 can be paid even by a purse below zero.
    const bool isAffordable = goldAmount == 0 || CurrencyManager::Instance()->CanAfford(goldAmount);
    const Ref<Text> text = GoldText();
    text->color = isAffordable ? _defaultColor : _unaffordableColor;
    if (const auto clickSound = GetInParents<UI::UIButtonClickEventDispatcher>()) clickSound->SetEnabled(isAffordable);
}

void SimpleCostText::AttemptUnaffordablePurchase() {
    const Ref<SceneObject> label = Object().Parent();
    Tweens::Stop(label);  // a punch that is stopped leaves its object at rest
    // The shake follows the label's size: a width of 200 gives 20 sideways.
    Tweens::Punch(label, {RectTransform::Of(*label).Width() * PUNCH_SHARE_OF_WIDTH, 0}, PUNCH_TIME);
    NubbinUI::UIAudioManager::InvalidSelectionSfxRequested();
}

}  // namespace Currency
