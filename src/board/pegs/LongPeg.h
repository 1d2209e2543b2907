#pragma once

#include "board/pegs/PoppablePeg.h"
#include "board/prediction/Dummiables.h"

class Material;
class MeshRenderer;
class Sprite;
class SpriteRenderer;
namespace Battle::PegBehaviour {
class LongPegSlimeBehaviour;
}

/// One piece of a curved rail. Once hit it stays solid, so that an orb can slide along it, until it has been touched
/// long or often enough, or the shot ends.
class LongPeg : public PoppablePeg, public Battle::PegBehaviour::IDummiablePegTypeChanger {
public:
    struct LongPegColors {
        static void Describe(Fields<LongPegColors>& fields);

        Color Regular;
        Color Bonus{1, 0.4588f, 0.4588f, 1};
        /// Popped but still solid.
        Color Hit{1, 0, 0, 1};
        Color Cleared;
    };

    static void Describe(Fields<LongPeg>& fields);

    // For the curve builder, once the piece has its mesh and outline.
    void Initialize(float timeToDisappear, const LongPegColors& colors, Ref<Sprite> resetSprite,
                    Ref<Sprite> critSprite);
    void SetMaterials(Ref<Material> active, Ref<Material> refresh, Ref<Material> crit, Ref<Material> destroyed);

    void DoPegCollision(Ref<PachinkoBall> orb, CollisionType collisionType) override;
    void PegActivated(bool playAudio) override;
    bool ShouldPopPegOnHit() const override;
    bool IsDisabled() const override { return !_collider || !_collider->IsEnabled(); }
    void Reset(bool criticalHitActive) override;
    bool SupportsPegType(PegType type, SlimeType slime = SlimeType::None) const override;
    void ConvertPegToType(PegType type) override;
    void ApplySlimeToPeg(SlimeType slime) override;
    void RemoveIfCleared() override;
    bool IsDelayedDeath() override;
    bool IsWaitingForDeath() const override { return _hit; }
    float GetMagnetForce() const override;

    /// Popped but still solid.
    bool hit() const { return _hit; }
    /// Both stop the timing of an orb's contact.
    void EndPierce() { _beingHit = false; }
    void ManuallyEndHit() { _beingHit = false; }
    /// Forgets this shot's hits and keeps the role.
    void HardReset();
    void SetActiveStatus(bool active);

    void GenerateId() override;
    const std::string& GetId() const override { return id; }
    void SetDummyStatus(bool) override {}
    PegType GetPegType() const override { return pegType; }
    void SetPegType(PegType type) override { pegType = type; }

    std::string id;
    /// Seconds of contact, in all, that switch the peg off.
    float TimeToDisappear = 0.5f;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnUpdate() override;
    void OnCollisionEnded(const Collision& collision) override;

    void ConvertToBonusPeg() override;
    void ConvertToRegularPeg() override;
    void SoftReset() override;
    void HidePeg() override;
    Ref<SceneObject> OverlayHolder() override;
    bool InitCoinPrefab() override;
    bool IsSparedForItsCoins(bool dontPopPegsWithCoins, bool ignorePegsWithCoins) const override;

    void CheckAndApplySlime(const PachinkoBall& orb);
    /// True when the contact was spent on breaking a shield.
    bool ScoreFirstHit(PachinkoBall& orb);
    void MarkHit();
    void SwitchOn();
    void SwitchOff();
    void ShowSlime() const;
    void HideSlime() const;
    void RemoveSlime();

    void FindParts();
    void BecomeBomb();
    void ShowRole();
    void ShowMaterialOfRole();
    void Paint(Color color);
    Color RestingColor(bool criticalHitActive) const;
    /// None hides it.
    void SetSpriteCentered(Ref<Sprite> sprite);

    float _bombRelicFlingForce = BOMB_RELIC_FLING_FORCE;
    int _maxNumBouncesCleared = 5;
    LongPegColors _colors;
    Ref<Sprite> _resetSprite;
    Ref<Sprite> _critSprite;
    Ref<Material> _activeMaterial;
    Ref<Material> _refreshMaterial;
    Ref<Material> _critMaterial;
    Ref<Material> _destroyedMaterial;

    Ref<MeshRenderer> _renderer;
    Ref<SceneObject> _resetAndCritSpriteHolder;
    Ref<SpriteRenderer> _resetOrCritSprite;
    Ref<Battle::PegBehaviour::LongPegSlimeBehaviour> _slimeBehaviour;

    bool _hit = false;
    bool _beingHit = false;
    float _timeHit = 0;
    bool _skipDelayedDeath = false;
    int _numBouncesCleared = 0;
};
