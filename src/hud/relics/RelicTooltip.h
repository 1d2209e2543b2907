#pragma once

#include "platform/scene/Component.h"

class RectTransform;
class Text;
namespace Relics {
class Relic;
}

/// A card that explains one relic, for a screen that shows it without the tooltip manager.
class RelicTooltip : public Component {
public:
    static void Describe(Fields<RelicTooltip>& fields);

    void SetupTooltip(const Relics::Relic& relic);
    void SetupTooltipLocked(const Relics::Relic& relic);
    void ShowTooltip(const Relics::Relic& relic, const RectTransform& icon, Vec2 anchorPoint, bool isUnlocked);

    Ref<Text> headerText, descriptionText;

private:
    void ShowKeywords(const std::string& englishDesc);
};
