#pragma once

#include "platform/scene/Component.h"

class Text;

namespace Currency {

/// A price that turns red while it cannot be paid. It sits on the text; its parent is the label as a whole.
class SimpleCostText : public Component {
public:
    static void Describe(Fields<SimpleCostText>& fields);

    /// A price of 0 hides the label.
    void SetGold(int price);
    /// Shakes the label at a player who cannot pay.
    void AttemptUnaffordablePurchase();

    int goldAmount = 0;

private:
    void OnActivated() override;
    void CheckAffordability();
    Ref<Text> GoldText();

    Ref<Text> _goldText;
    Color _defaultColor;
    Color _unaffordableColor{1, 0, 0, 1};
};

}  // namespace Currency
