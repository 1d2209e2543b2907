#pragma once

#include <cstdint>
#include <optional>

#include "board/ContactOrder.h"
#include "platform/physics/ContactListener.h"

class FeedbackPlayer;
class PachinkoBall;
class Text;
namespace Relics {
class RelicManager;
enum class RelicEffect;
}  // namespace Relics
namespace Battle::PegBehaviour {
class PegCoinOverlay;
class PegShieldOverlay;
}  // namespace Battle::PegBehaviour

/// Anything on the board that an orb scores on. It holds what all kinds share: the role, slime, coins, shield and buff.
class Peg : public Component, public ContactListener {
public:
    /// A peg has exactly one; only an orb's list of kinds not to pop joins them.
    enum class PegType {
        NONE = 0,
        REGULAR = 1,
        CRIT = 2,
        BOMB = 4,
        RESET = 8,  ///< the refresh peg
        DELAYED_DEATH = 16,
        DESTROYED = 32,
        SLIME_ONLY = 64,  ///< only for asking `SupportsPegType` about a slime
        DULL = 128,
        BOUNCER = 256,
    };
    /// A slime replaces only a lower one.
    enum class SlimeType { None = 0, Slow = 1, Web = 3, Yolk = 5, BouncySlime = 10, HealSlime = 15, FlameOverlay = 99 };
    /// Whether the orb bounced off or passed through.
    enum class CollisionType { COLLIDER = 0, TRIGGER = 1 };

    /// With the type that the peg had before the activation.
    static inline Event<PegType, Ref<Peg>> OnPegHit;
    /// The damage event of a shot.
    static inline Event<PegType, Ref<Peg>> OnPegActivated;
    /// A new peg or bomb has joined a running board.
    static inline Event<Ref<SceneObject>> OnPegAdded;
    static inline Event<PegType> OnPegAudioRequest;
    /// With the number of activations to replay.
    static inline Event<PegType, Ref<Peg>, int> OnPegMultihit;

    /// The push that the meteorite relics give an orb at each hit.
    static constexpr float BOMB_RELIC_FLING_FORCE = 450;

    static void Describe(Fields<Peg>& fields);
    static bool PegTypeIndestructible(PegType type);
    static bool SlimeTypeIsPersistent(SlimeType slime);

    // What each kind decides

    /// Handles a contact. The orb may be none.
    virtual void DoPegCollision(Ref<PachinkoBall> orb, CollisionType collisionType) = 0;
    /// Registers one activation: raises the events, then pops or gives up a coin.
    virtual void PegActivated(bool playAudio) = 0;
    virtual bool ShouldPopPegOnHit() const { return false; }
    /// Popped or switched off.
    virtual bool IsDisabled() const = 0;
    /// Brings the peg back up.
    virtual void Reset(bool criticalHitActive) = 0;
    virtual void ResetHitCount() { _numBounces = 0; }
    virtual bool SupportsPegType(PegType, SlimeType = SlimeType::None) const { return false; }
    virtual void ConvertPegToType(PegType type) = 0;
    virtual void ApplySlimeToPeg(SlimeType) {}
    /// At the end of a battle: a peg that has been cleared fades away.
    virtual void RemoveIfCleared() = 0;
    /// The peg's removal waits until the shot ends.
    virtual bool IsDelayedDeath() { return false; }
    virtual bool IsWaitingForDeath() const { return false; }
    virtual float GetMagnetForce() const = 0;
    virtual bool ShouldEndPierce() const { return true; }

    // State

    bool Cleared() const { return _cleared; }
    bool IsSpecialPeg() const { return pegType == PegType::CRIT || pegType == PegType::RESET; }
    bool IndestructibleFromSlime() const { return SlimeTypeIsPersistent(slimeType); }
    bool FragileFromSlime() const { return slimeType == SlimeType::Web; }
    /// False under a cover tile that is still closed.
    bool IsUncovered() const;
    Vec3 GetCenterOfPeg();
    void AddBounce(int count) { _numBounces += count; }

    /// Takes the peg off the board for good.
    void DestroyPeg();
    /// For an orb that has just put the peg back up while it touches it. The physics takes the peg that came back for
    /// a new one, and begins a new touch with the orb; that touch is the old contact going on, and the orb hits the peg
    /// again only through a touch that begins after it has left the peg.
    void KeepContactWith(Ref<PachinkoBall> orb);
    /// True when a touch with the orb that begins now goes on with a contact that the peg kept, and so is no hit.
    bool KeepsContactWith(const PachinkoBall& orb) const;
    /// For an orb that has just put the peg back up where it lay. In the next step the physics reports the peg to every
    /// area that it lies in as come into it, though it has not moved.
    void NoteBackUpInPlace();
    /// True from `NoteBackUpInPlace` to the end of the next step, when the physics has taken the peg in.
    bool IsComingBackUp() const;
    /// Turns the peg into a bomb in the next frame, when the contact is over.
    void StartDelayedBombConversion();

    // Relics; a peg without a relic manager knows of none.

    bool RelicOwned(Relics::RelicEffect effect) const;
    bool RelicFires(Relics::RelicEffect effect) const;

    // Buffs

    void AddBuff(int amount) { UpdateBuff(amount); }
    void UpdateBuff(int buffMod);
    void CheckForRelicBuff();

    // Coins

    /// False when the peg takes no more.
    virtual bool AddCoin();
    int NumCoins() const;
    void CollectCoin();
    void CollectCoins();
    void UpdateOverlayAlpha(float alpha);

    // Shields

    bool shielded() const { return _shielded; }
    /// True when the shield will absorb the next activation, rather than break and let it through.
    bool ShieldTakesNextHit() const;
    bool SupportsShielding() const;
    void ApplyShielding(bool claimed, bool startupShield);
    /// Counts an activation against the shield; true when it was absorbed.
    bool TestShieldPegsOnActivated();
    void BreakShieldPegImmediately();

    PegType pegType = PegType::REGULAR;
    SlimeType slimeType = SlimeType::None;
    Ref<Relics::RelicManager> relicManager;
    /// The weight of one activation in the shot's damage.
    float DamageMultiplier = 1;
    /// Flat damage that an activation adds to the shot.
    int buffAmount = 0;
    int BouncesToPop = 3;
    /// A crit or refresh peg that was left on the board when new ones were dealt.
    bool isBonusSpecialPeg = false;
    Ref<SceneObject> pegTextPrefab;
    Ref<SceneObject> pegShieldOverlayPrefab;
    Ref<SceneObject> pegCoinOverlayPrefab;
    Ref<Battle::PegBehaviour::PegShieldOverlay> PegShieldOverlayInstance;
    Ref<Battle::PegBehaviour::PegCoinOverlay> PegCoinOverlayInstance;

protected:
    static constexpr float MAGNET_REGULAR_FORCE = 1.1f;
    static constexpr float MAGNET_SPECIAL_PEG_FORCE = 6;

    /// A template may lack any collider, and the prediction's copy has no renderers.
    static void Switch(Ref<Component> part, bool on);
    static bool IsRealOrb(Ref<PachinkoBall> orb);
    static int MultihitLevelOf(const PachinkoBall& orb);
    static void Fling(PachinkoBall& orb, Vec2 from, float force);

    void OnCreated() override;
    int ContactRank() const override { return ContactOrder::PEG; }
    void OnCollisionBegan(const Collision& collision) override;

    virtual void HidePeg() { ResetShieldOverlay(); }
    /// The object that carries the buff text and the overlays.
    virtual Ref<SceneObject> OverlayHolder() { return Object(); }
    virtual bool InitCoinPrefab();

    bool MeteoriteFires(const PachinkoBall& orb) const;

    void AnnounceHit(PegType type);
    void PlayFeedback() const;
    /// Silently activates the other pegs that stand within the radius.
    void Splash(float radius);
    void ResetShieldOverlay();

    void CheckForPachinkoBuff(const PachinkoBall& orb);
    void CheckPegTextEnabled();

    Ref<Collider> _collider;
    Ref<Collider> _trigger;
    Ref<Collider> _poppedPegTrigger;
    Ref<Collider> _poppedPegCollider;
    Ref<Collider> _specialPegCollider;
    Ref<Text> _pegText;

    bool _cleared = false;
    int _numBounces = 0;
    bool _blockCoinCollectionFromThisHit = false;

private:
    /// A contact with an orb that outlived the peg's coming back up.
    struct KeptContact {
        Ref<PachinkoBall> orb;
        Ref<RunningRoutine> lapse;
    };

    Routine WaitAndConvertToBomb();
    Routine LetKeptContactLapse(Ref<PachinkoBall> orb);
    /// The orb's solid parts lie on one of the peg's, or within the solver's skin of it.
    bool IsTouchedBy(const PachinkoBall& orb) const;
    void InitPegText();
    void InitShieldPrefab();

    bool _shielded = false;
    std::vector<KeptContact> _keptContacts;
    /// The physics step in which an orb last put the peg back up.
    std::optional<std::int64_t> _backUpInStep;
    /// Where the centre last was, for when no collider is on.
    std::optional<Vec3> _position;
};
