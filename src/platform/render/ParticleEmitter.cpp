/*
 * Simulates particles and draws each one as a sprite. `OnLateUpdate` ages what is in the air,
 * counts down to the ending and then emits. The burst, the steady rate, prewarming and outside
 * calls all end in `Spawn`, which alone adds to `_particles`; `Draw` only reads that list. With
 * `worldSpace` the particles are kept in world units, otherwise in the object's own space, so
 * emitting and drawing must agree on it.
 */
#include "platform/render/ParticleEmitter.h"

#include "platform/content/Fields.h"
#include "platform/core/Random.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"

namespace {

// Counts for each emitter by itself. `Spawn` drops whatever would go beyond it and does not make
// up for it later.
constexpr size_t MOST_PARTICLES = 1000;
constexpr float PREWARM_STEP = 0.1f;

/// Particles exist only where there is a picture, so they must not draw from any generator that others share.
struct ParticleChance : Generator {};

template <class T>
T PickFrom(const std::vector<T>& choices, Generator& chance) {
    return choices.empty() ? T{} : choices[chance.Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void ParticleEmitter::Spread::Load(const Node& node, const LoadContext&) {
    const Vec2 ends = node.IsList() ? Values::Read<Vec2>(node) : Vec2(node.Float());
    low = ends.x;
    high = ends.y;
}

float ParticleEmitter::Spread::Draw(Generator& chance) const { return Math::Mix(low, high, chance.Value()); }

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
    using Self = ParticleEmitter;
    fields.Base<Renderer>();
    fields.Add("sprites", &Self::sprites).Add("colors", &Self::colors).Add("color", &Self::color);
    fields.Add("additive", &Self::additive).Add("playOnActivation", &Self::playOnActivation);
    fields.Add("burst", &Self::burst).Add("rate", &Self::rate).Add("duration", &Self::duration);
    fields.Add("looping", &Self::looping).Add("prewarm", &Self::prewarm).Add("ending", &Self::ending);
    fields.Add("area", &Self::area).Add("radius", &Self::radius).Add("lifetime", &Self::lifetime);
    fields.Add("speed", &Self::speed).Add("direction", &Self::direction);
    fields.Add("gravity", &Self::gravity).Add("drag", &Self::drag);
    fields.Add("size", &Self::size).Add("endScale", &Self::endScale);
    fields.Add("rotation", &Self::rotation).Add("spin", &Self::spin).Add("faceVelocity", &Self::faceVelocity);
    fields.Add("fadeIn", &Self::fadeIn).Add("fadeOut", &Self::fadeOut);
    fields.Add("worldSpace", &Self::worldSpace).Add("unscaledTime", &Self::unscaledTime);
    fields.Method("Play", &Self::Play).Method("Stop", &Self::Stop).Method("Emit", &Self::Emit);
}
REGISTER_TYPE(ParticleEmitter);

// Called again while playing, it starts the duration afresh and makes another burst due. An ending
// that was counting down is called off.
void ParticleEmitter::Play() {
    _playing = true;
    _secondsPlayed = 0;
    _burstDue = true;
    _secondsToEnding.reset();
}

void ParticleEmitter::Stop() {
    // Only a call that really stops the emitter sets the countdown, so repeated calls cannot put
    // the ending off.
    if (std::exchange(_playing, false)) _secondsToEnding = std::max(lifetime.low, lifetime.high);
}

void ParticleEmitter::Emit(int count) { Spawn(worldSpace ? PlacementOf(Object()) : Affine{}, count); }

void ParticleEmitter::EmitAt(Vec2 position, int count) {
    // Only the origin is given, so the object's rotation does not turn the directions of particles
    // in world space, as it does in `Emit`.
    Spawn({.origin = worldSpace ? position : Object().ToWorld().Inverse().Point(position)}, count);
}

void ParticleEmitter::OnActivated() {
    if (playOnActivation) Play();
}

void ParticleEmitter::OnDeactivated() {
    _playing = false;
    _secondsToEnding.reset();
    Clear();
}

void ParticleEmitter::OnLateUpdate() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    Advance(seconds);
    if (_secondsToEnding && (*_secondsToEnding -= seconds) <= 0) End();
    if (!_playing) return;

    if (std::exchange(_burstDue, false)) Begin();
    EmitFor(seconds);
    _secondsPlayed += seconds;
    // With a `duration` of 0 this already holds in the first frame: the burst is thrown once and
    // the emitter stops.
    if (!looping && _secondsPlayed >= duration) Stop();
}

void ParticleEmitter::Begin() {
    // Plays through one longest lifetime at once: with `lifetime.high` at 0.25, the steps start at
    // 0, 0.1 and 0.2. The burst comes afterwards, so that it is not aged.
    for (float seconds = 0; prewarm && seconds < lifetime.high; seconds += PREWARM_STEP) {
        EmitFor(PREWARM_STEP);
        Advance(PREWARM_STEP);
    }
    Emit(burst);
}

void ParticleEmitter::EmitFor(float seconds) {
    // The fraction is carried over, so that low rates work at any frame rate. At 10 a second and
    // frames of 0.0625 s, 0.625 is owed and none made; then 1.25 is owed, one is made and 0.25
    // stays.
    _particlesOwed += rate * seconds;
    const int count = Math::FloorToInt(_particlesOwed);
    _particlesOwed -= static_cast<float>(count);
    if (count > 0) Emit(count);
}

void ParticleEmitter::Spawn(const Affine& source, int count) {
    if (Screen::Mode() == VideoMode::HEADLESS || sprites.empty()) return;
    Generator& chance = Service<ParticleChance>();
    for (; count > 0 && _particles.size() < MOST_PARTICLES; --count) {
        const Vec2 inArea = Vec2(chance.Value() - 0.5f, chance.Value() - 0.5f) * area;
        // Brought back to length 1, so that the object's scale does not change the speed.
        const Vec2 heading = Math::Unit(source.Direction(Math::Heading(direction.Draw(chance))));
        _particles.push_back({.sprite = PickFrom(sprites, chance),
                              .color = PickFrom(colors, chance),
                              .position = source.Point(inArea + chance.InUnitCircle() * radius),
                              .velocity = heading * speed.Draw(chance),
                              .size = size.Draw(chance),
                              .rotation = rotation.Draw(chance),
                              .spin = spin.Draw(chance),
                              .lifetime = lifetime.Draw(chance)});
    }
}

void ParticleEmitter::Advance(float seconds) {
    if (_particles.empty()) return;
    // Exponential, so that two half steps slow a particle by the same factor as one whole step.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * speedKept + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::End() {
    _secondsToEnding.reset();
    if (ending == Ending::DEACTIVATE) Object().SetActive(false);
    if (ending == Ending::DESTROY) Object().Destroy();
}

float ParticleEmitter::Opacity(float lifeShare) const {
    // The lower of the two ramps counts where they overlap; a share of 0 switches its ramp off and
    // avoids the division. With `fadeOut` 0.5, a particle at 0.75 of its life has 0.25 / 0.5 =
    // 0.5.
    const float appeared = fadeIn > 0 ? lifeShare / fadeIn : 1;
    const float left = fadeOut > 0 ? (1 - lifeShare) / fadeOut : 1;
    return Math::Clamp01(std::min(appeared, left));
}

void ParticleEmitter::Draw(Painter& painter) {
    const Affine space = worldSpace ? Affine{} : PlacementOf(Object());
    painter.SetEffects({.additive = additive});
    for (const Particle& particle : _particles) {
        if (!particle.sprite) continue;
        const float lifeShare = Math::InverseLerp(0, particle.lifetime, particle.age);
        // Dividing by the sprite's width makes `size` the drawn width: a sprite 2 units wide at
        // size 0.3 is scaled by 0.15, and its height follows in proportion.
        const float scale = particle.size * Math::Mix(1.0f, endScale, lifeShare) / particle.sprite->Size().x;
        const float angle = particle.rotation + (faceVelocity ? Math::AngleOf(particle.velocity) : 0);
        const Vec2 right = Math::Heading(angle) * scale;
        const Color tint = particle.color * color;
        // The second axis is the first after a quarter turn, equally long, so the picture is
        // turned and scaled but never skewed.
        painter.SetPlacement(space * Affine{right, {-right.y, right.x}, particle.position});
        painter.DrawSprite(*particle.sprite, particle.sprite->LocalBounds(),
                           tint.WithAlpha(tint.a * Opacity(lifeShare)));
    }
}
