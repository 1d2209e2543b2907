#pragma once

#include "hud/tooltips/OrbCard.h"

namespace Battle::StatusEffects {
class StatusEffectData;
enum class StatusEffectType;
}  // namespace Battle::StatusEffects
namespace Relics {
class Relic;
}

namespace NubbinUI {

/// The body of a tooltip, with the boxes of its keywords to its right. It is anchored at its canvas's top left corner.
class Tooltip : public OrbDisplay::OrbCard {
public:
    static constexpr float KEYWORD_WIDTH = 180;
    static constexpr float KEYWORD_HEIGHT = 75;

    static void Describe(Fields<Tooltip>& fields);

    bool keywordDescActive() const { return _keywordDescCount > 0; }
    /// Both take in the keyword boxes.
    float width() const;
    float height() const;

    void Initialize(Ref<Battle::Attacks::Attack> attack);
    void InitializeLocked(Ref<Battle::Attacks::Attack> attack);
    void Initialize(const Relics::Relic& relic);
    void InitializeLocked(const Relics::Relic& relic);
    void Initialize(Battle::StatusEffects::StatusEffectType type);

private:
    enum class Rows { DESCRIPTION_ONLY, NAME, NAME_AND_DAMAGE };

    void ShowRows(Rows rows);

    Ref<Battle::StatusEffects::StatusEffectData> EffectData;
    Ref<SceneObject> damageInfo;
};

}  // namespace NubbinUI
