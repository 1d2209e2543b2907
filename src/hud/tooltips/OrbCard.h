#pragma once

#include "platform/scene/Component.h"

class Text;
namespace Battle::Attacks {
class Attack;
}

namespace NubbinUI::OrbDisplay {

class TooltipKeywordDescriptions;

/// The texts that explain an orb: its name, its damage for each peg, its description and the keywords in that.
class OrbCard : public Component {
public:
    /// Colours each number by how it compares with the orb's own.
    void UpdateDamage();

protected:
    void ShowOrb(Ref<Battle::Attacks::Attack> attack);
    void ShowLockedOrb(const Battle::Attacks::Attack& attack);
    /// Replaces the keyword boxes, if the card has any.
    void ShowKeywords(const std::string& englishDesc);

    Ref<Text> _nameText, _damageText, _critText, _descriptionText;
    Color _defaultColor, _betterColor, _worseColor;
    Ref<TooltipKeywordDescriptions> _keywordDesc;
    int _keywordDescCount = 0;

private:
    void ShowNumber(Text& text, float shown, float base) const;

    Ref<Battle::Attacks::Attack> _attack;
};

}  // namespace NubbinUI::OrbDisplay
