/*
 * Plays timed effects on sprites and sets off particles. The look of a sprite is worked out from
 * the elapsed seconds alone, so restarting or ending needs no saved state.
 */
#include "platform/render/FeedbackPlayer.h"

#include <limits>

#include "platform/content/Fields.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr float SWELL_HALF_SWINGS = 3;

}  // namespace

void FeedbackPlayer::Effect::Describe(Fields<Effect>& fields) {
    fields.Add("kind", &Effect::kind)
        .Add("target", &Effect::target)
        .Add("duration", &Effect::duration)
        .Add("strength", &Effect::strength)
        .Add("color", &Effect::color);
}

void FeedbackPlayer::Describe(Fields<FeedbackPlayer>& fields) {
    fields.Add("effects", &FeedbackPlayer::effects).Method("Play", &FeedbackPlayer::Play);
}
REGISTER_TYPE(FeedbackPlayer);

void FeedbackPlayer::Play() {
    if (!IsActiveAndEnabled()) return;
    for (const Effect& effect : effects) {
        if (effect.kind == Effect::Kind::PARTICLES) TargetOf(effect).GetInChildren<ParticleEmitter>()->Play();
    }
    // The old routine must stop first, or two would write to the same sprites.
    Stop(_playing);
    _playing = Run(PlayOut());
}

void FeedbackPlayer::OnDeactivated() {
    Stop(_playing);
    // Stopping leaves the sprites in mid-effect. A time past any usual duration puts back swell 1
    // and colour factor 0.
    ShowAt(std::numeric_limits<float>::max());
}

Routine FeedbackPlayer::PlayOut() {
    // The call that returns false has already written the resting values, so no clean-up follows.
    for (float seconds = 0; ShowAt(seconds); seconds += Time::Delta()) co_await NextFrame();
}

bool FeedbackPlayer::ShowAt(float seconds) {
    bool playing = false;
    for (const Effect& effect : effects) {
        const Ref<SpriteRenderer> renderer = TargetOf(effect).GetInChildren<SpriteRenderer>();
        if (!renderer || effect.kind == Effect::Kind::PARTICLES) continue;
        // `left` falls from 1 to 0. A duration of 0 goes straight to 0 without a division.
        const float left = seconds < effect.duration ? 1 - seconds / effect.duration : 0;
        playing = playing || left > 0;
        if (effect.kind == Effect::Kind::SWELL) {
            // With strength 0.2 the scale starts at 1.2, dips to about 0.91 after a third of the
            // time, and settles at 1.
            renderer->swell = 1 + effect.strength * left * left * std::cos((1 - left) * SWELL_HALF_SWINGS * Math::PI);
        } else {
            renderer->effectColor = effect.color;
            renderer->colorFactor = effect.strength * left;
        }
    }
    return playing;
}
