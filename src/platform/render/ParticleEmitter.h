#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

class Generator;

/// Throws out sparks, leaves, puffs and the like. It has no bearing on the rules or their chance, and makes no
/// particles in a headless game. `SetEnabled(false)` hides it.
class ParticleEmitter : public Renderer {
public:
    /// What becomes of the object once the emitter has stopped and its last particle is gone.
    enum class Ending { NOTHING, DEACTIVATE, DESTROY };

    /// In content, one number or [low, high].
    struct Spread {
        void Load(const Node& node, const LoadContext& context);
        float Draw(Generator& chance) const;

        float low = 0;
        float high = 0;
    };

    static void Describe(Fields<ParticleEmitter>& fields);

    /// Throws the burst late in this frame, from where the object is by then, and goes on at `rate` for `duration`,
    /// or until stopped when looping.
    void Play();
    /// Makes no more; those in the air live on.
    void Stop();
    /// Removes those in the air.
    void Clear() { _particles.clear(); }
    void Emit(int count);
    /// Throws particles from a place in the world, so that one emitter can serve a whole board.
    void EmitAt(Vec2 position, int count);
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(Painter& painter) override;

    /// Each particle takes one of the sprites and one of the colours.
    std::vector<Ref<Sprite>> sprites;
    std::vector<Color> colors;
    /// Multiplies all of them.
    Color color;
    bool additive = false;

    bool playOnActivation = true;
    int burst = 0;
    /// Particles a second.
    float rate = 0;
    float duration = 0;
    bool looping = false;
    /// Starts as if it had been playing for a while.
    bool prewarm = false;
    Ending ending = Ending::NOTHING;

    /// They start within this box around the object, and up to `radius` from there.
    Vec2 area{0, 0};
    float radius = 0;
    Spread lifetime{0.5f, 0.5f};
    Spread speed{2, 2};
    /// Degrees from the object's right.
    Spread direction{0, 360};
    Vec2 gravity{0, 0};
    /// How quickly they slow down: at 1 they keep about a third of their speed after a second.
    float drag = 0;
    /// The width in world units, and the factor that it has reached at the end of life.
    Spread size{0.3f, 0.3f};
    float endScale = 1;
    /// Degrees, and degrees a second.
    Spread rotation;
    Spread spin;
    bool faceVelocity = false;
    /// The shares of life over which a particle appears and vanishes.
    float fadeIn = 0;
    float fadeOut = 0.5f;
    /// Otherwise they move, turn and scale with the object.
    bool worldSpace = true;
    bool unscaledTime = false;

private:
    struct Particle {
        Ref<Sprite> sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float lifetime = 0;
        float age = 0;
    };

    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateUpdate() override;

    void Begin();
    void EmitFor(float seconds);
    void Spawn(const Affine& source, int count);
    void Advance(float seconds);
    void End();
    float Opacity(float lifeShare) const;

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _burstDue = false;
    float _secondsPlayed = 0;
    float _particlesOwed = 0;
    /// Counts down from the last emission, so that the ending comes at the same time with and without a picture.
    std::optional<float> _secondsToEnding;
};
