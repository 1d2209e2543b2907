#pragma once

#include <map>

#include "platform/scene/Component.h"

class AudioSource;
class RectTransform;
class RelicIcon;
namespace NubbinUI::LoadoutManager {
class ImageCarousel;
}
namespace Relics {
class Relic;
enum class RelicEffect;
}  // namespace Relics

/// A relic whose icon is not the plain one.
struct AnimatedRelicLinkage {
    static void Describe(Fields<AnimatedRelicLinkage>& fields);

    Relics::RelicEffect relicEffect{};
    Ref<RelicIcon> iconPrefab;
};

/// The relic bar: an icon for each relic of the run, a page at a time. It also shows the tooltip that any relic icon,
/// here or on an offer, asks for.
class RelicUI : public Component {
public:
    static void Describe(Fields<RelicUI>& fields);

    /// None for an effect that the bar does not show.
    Ref<RelicIcon> IconOf(Relics::RelicEffect effect) const;

    Ref<RelicIcon> relicIconPrefab;
    std::vector<AnimatedRelicLinkage> animatedRelicLinkages;

private:
    void OnCreated() override;
    void OnActivated() override;

    void AddRelic(Ref<Relics::Relic> relic);
    void RemoveRelic(Ref<Relics::Relic> relic);
    void RemoveAll();
    void UseRelic(Ref<Relics::Relic> relic);
    void EnableRelic(Ref<Relics::Relic> relic);
    void DisableRelic(Ref<Relics::Relic> relic);
    void UpdateRelicCountdown(Ref<Relics::Relic> relic, int remaining);
    void FireComplete();
    void ClearEchoCounter();
    void ResetRelicsPage();
    void ShowTooltip(Ref<Relics::Relic> relic, Ref<RectTransform> icon, Vec2 anchorPoint);
    void HideTooltip();

    /// The first icon of each effect. The consolation prize can have several.
    std::map<Relics::RelicEffect, Ref<RelicIcon>> icons;
    Ref<AudioSource> _audioSource;
    Ref<NubbinUI::LoadoutManager::ImageCarousel> _imageCarousel;
};
