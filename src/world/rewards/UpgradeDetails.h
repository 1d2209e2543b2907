#pragma once

#include "platform/scene/Component.h"

class Image;
class Sprite;
class Text;

/// One row of the confirmation panel: a value as it is, and as an upgrade would make it.
class UpgradeDetails : public Component {
public:
    static void Describe(Fields<UpgradeDetails>& fields);

    /// `beforeRatio` is the present value over the orb's own, and colours it: above 1 it has been raised.
    void Initialize(const std::string& title, const std::string& before, const std::string& after, float beforeRatio);
    /// The same with terms; an empty one shows nothing.
    void InitializeWithLocKey(const std::string& title, const std::string& before, const std::string& after,
                              float beforeRatio);

    Color upgradedColor{0, 1, 0, 1};
    Color downgradedColor{1, 0, 0, 1};

protected:
    /// Leaves out an empty text, and an "after" that says nothing new.
    void HideIdleTexts(const std::string& before, const std::string& after) const;

private:
    void ColorBefore(float ratio) const;

    Ref<Text> _titleText;
    Ref<Text> _beforeText;
    Ref<Text> _afterText;
    /// Stands between the two texts while both show.
    Ref<SceneObject> _arrow;
};

/// The row with an orb's or a relic's description.
class UpgradeDetailsDescription : public UpgradeDetails {
public:
    void InitializeDescription(const std::string& before, const std::string& after);
    void InitializeDescriptionWithLocKey(const std::string& before, const std::string& after);
    void UpdateLocalizationParameters(std::string_view name, const std::string& value) const;
};

namespace NubbinUI::PostBattle {

/// The row with an orb's damage for a regular or a critical peg.
class UpgradeDetailsDamageIcon : public UpgradeDetails {
public:
    static void Describe(Fields<UpgradeDetailsDamageIcon>& fields);

    void InitWithIcon(bool isCrit, const std::string& before, const std::string& after, float beforeRatio);

    Ref<Image> dmgImage;
    Ref<Sprite> regularPeg;
    Ref<Sprite> critPeg;
};

}  // namespace NubbinUI::PostBattle
