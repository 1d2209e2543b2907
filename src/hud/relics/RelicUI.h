#pragma once

#include <map>

#include "platform/core/ClassWide.h"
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
///
/// Keys and pads have no pointer to rest on an icon. The relic-info action lends them the selection instead: it walks
/// the bar from icon to icon, and page to page, and holds the game like a window until it is given back.
class RelicUI : public Component {
public:
    /// The keys or the pad are walking the bar.
    static inline bool& browsing = ClassWide(false);
    /// Also in the rest of the frame in which the walk ends.
    static inline bool& wasBrowsingThisFrame = ClassWide(false);

    static void Describe(Fields<RelicUI>& fields);

    /// None for an effect that the bar does not show.
    Ref<RelicIcon> IconOf(Relics::RelicEffect effect) const;
    /// From a selected icon of the bar, `steps` icons on, turning the page where it must.
    void Browse(const RelicIcon& from, int steps);
    /// Gives the selection back to whatever had it.
    void StopBrowsing();

    Ref<RelicIcon> relicIconPrefab;
    std::vector<AnimatedRelicLinkage> animatedRelicLinkages;
    /// The glyph of the relic-info action, shown while the bar has an icon.
    Ref<SceneObject> infoGlyph;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate() override;

    bool CanBrowse() const;
    void StartBrowsing();
    /// The icon that holds the selection; none when the selection is not in the bar.
    Ref<RelicIcon> BrowsedIcon() const;
    Routine ForgetBrowsingAtEndOfFrame();
    void ShowInfoGlyph();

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
    Ref<SceneObject> _previouslySelected, _previouslyRemembered;
};
