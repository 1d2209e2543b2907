#pragma once

#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

class Canvas;
class DeckManager;
class ObjectPoolerDict;
class Sprite;
class SpriteRenderer;
namespace NubbinUI::OrbDisplay {
class UpcomingOrbDisplay;
}

/// The deck column: a tube that shows the draw pile, with the orb in hand in a slot above it. The battle draws nothing
/// while the column shuffles.
class DeckInfoManager : public Component {
public:
    using Display = NubbinUI::OrbDisplay::UpcomingOrbDisplay;

    /// Whether there is a column for the battle to wait for.
    static inline bool& available = ClassWide(false);
    /// From the start of a shuffle to its end.
    static inline bool& animating = ClassWide(false);
    /// From a draw until the drawn image has reached the slot.
    static inline bool& populatingDisplayOrb = ClassWide(false);

    /// A drawn image sets off for the slot.
    static inline Event<Ref<Display>> onActiveOrbScaleStarted;
    static inline Event<> onActiveOrbScaleCompleted;
    static inline Event<> onShuffleAnimComplete;

    static void Describe(Fields<DeckInfoManager>& fields);

    /// The images in the tube. The next to be drawn is the last.
    const std::vector<Ref<Display>>& DisplayOrbs() const { return _displayOrbs; }
    /// None while the slot is empty.
    Ref<Display> CurrentOrb() const { return _currentOrb; }

    /// A world height, out of sight.
    float plungeTargetY = -16;
    float plungeDropTime = 1;
    float plungePullTime = 0.8f;
    float moveAndScaleActiveOrbTime = 0.6f;
    float firedOrbScaleOutTime = 0.4f;
    float upcomingDisplayOrbFudgeFactor = 0.005f;

private:
    void OnCreated() override;
    void OnActivated() override;

    void StartShuffleAnimation();
    void PlungerPlungeComplete();
    Ref<Display> CreatePreviewSprite(Ref<SceneObject> orb);
    void ShuffleAnimComplete();

    void DrawNextOrb();
    void ShowLevelRing(const Display& drawn);
    void BallDrawFinished();
    void EndCurrentOrbScale();

    void HandleAttackStarted();
    void HandleOrbDiscarded();
    void ShrinkCurrentOrb(float seconds);
    void DisableCurrentOrb();
    void UpdatePersistentInfo(int persistLevel);

    std::vector<Ref<Sprite>> _orbLevelDisplaySprites;
    Ref<Display> _displayObjectPrefab;
    Ref<SceneObject> _topTransform;
    Ref<SceneObject> _plungerTransform;
    Ref<SceneObject> _currentOrbDisplayPos;
    Ref<DeckManager> _deckManager;
    Ref<Canvas> _ballInfoCanvas;
    Ref<SceneObject> _plungerGraphic;
    Ref<SpriteRenderer> _currentOrbLevelRingRenderer;
    Ref<ObjectPoolerDict> _ballWidgetPool;

    Ref<SceneObject> _plungerParent;
    Vec2 _startingPlungerGraphicPosition{0, 0};
    std::vector<Ref<Display>> _displayOrbs;
    Ref<Display> _currentOrb;
    Ref<Display> _nextOrb;
};
