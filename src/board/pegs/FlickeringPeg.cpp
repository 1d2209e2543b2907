/*
 * Fades a peg's sprite in and out on an endless tween and moves the peg between two collision
 * layers to match. The tween changes only the alpha; OnUpdate reads that alpha each frame and
 * picks the layer from it. The loop creator spreads the start delays over a group of pegs, which
 * has to happen before OnFirstRun starts the wait.
 */
#include "board/pegs/FlickeringPeg.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Identifier.h"
#include "platform/tween/Tweens.h"

namespace Battle::PegBehaviour {

void FlickeringPeg::Describe(Fields<FlickeringPeg>& fields) {
    fields.Add("pegNoCollisionLayer", &FlickeringPeg::pegNoCollisionLayer)
        .Add("pegCollisionLayer", &FlickeringPeg::pegCollisionLayer)
        .Add("_alphaCollisionThreshold", &FlickeringPeg::_alphaCollisionThreshold)
        .Add("initialDelay", &FlickeringPeg::initialDelay)
        .Add("minDelay", &FlickeringPeg::minDelay)
        .Add("maxDelay", &FlickeringPeg::maxDelay)
        .Add("fadeTime", &FlickeringPeg::fadeTime)
        .Add("fromInvis", &FlickeringPeg::fromInvis)
        .Add("id", &FlickeringPeg::id);
}
REGISTER_TYPE(FlickeringPeg);

void FlickeringPeg::OnCreated() {
    _peg = Get<Peg>();
    _spriteRenderer = Get<SpriteRenderer>();
    if (fromInvis && _spriteRenderer) _spriteRenderer->SetAlpha(0);
}

void FlickeringPeg::OnFirstRun() {
    if (_isDummy) return;
    id = NewIdentifier();
    Run(StartAfterDelay());
}

Routine FlickeringPeg::StartAfterDelay() {
    co_await Seconds(initialDelay);
    // Slime is checked after the wait, so a peg slimed in the meantime doesn't start to flicker
    // here.
    if (!_peg || _peg->slimeType == Peg::SlimeType::None) StartFlickerSequence();
}

void FlickeringPeg::StartFlickerSequence() {
    if (_isDummy || !_spriteRenderer) return;
    StopFlicker();
    const float pauseBefore = Random::Range(minDelay, maxDelay);
    const float pauseAfter = Random::Range(minDelay, maxDelay);
    // Both pauses are drawn once and kept for all loops. The yoyo plays the sequence backwards on
    // every second pass, so the pause at each end is met twice in a row.
    _fadeSeq = Tweens::Sequence(this)
                   ->Pause(pauseBefore)
                   ->Add(Tweens::Fade(_spriteRenderer, fromInvis ? 1 : 0, fadeTime)->Eased(Ease::InOutSine))
                   ->Pause(pauseAfter)
                   ->Looped(Tween::FOREVER, Loop::YOYO);
}

void FlickeringPeg::StopFlicker() { Tweens::Stop(_fadeSeq); }

void FlickeringPeg::OnUpdate() {
    if (_isDummy || !_spriteRenderer || !Has<Collider>()) return;
    const float alpha = _spriteRenderer->color.a;
    // An alpha equal to the threshold still counts as solid.
    SetLayer(alpha >= _alphaCollisionThreshold ? pegCollisionLayer : pegNoCollisionLayer);
    if (_peg && _peg->pegType != Peg::PegType::DESTROYED) _peg->UpdateOverlayAlpha(alpha);
}

void FlickeringPeg::SetDummyStatus(bool isDummy) {
    _isDummy = isDummy;
    if (isDummy) StopFlicker();
}

void FlickeringPegLoopCreator::Describe(Fields<FlickeringPegLoopCreator>& fields) {
    fields.Add("numRunners", &FlickeringPegLoopCreator::numRunners);
}
REGISTER_TYPE(FlickeringPegLoopCreator);

void FlickeringPegLoopCreator::OnCreated() {
    const auto pegs = Object().GetAllInChildren<FlickeringPeg>(Search::INCLUDE_INACTIVE);
    if (pegs.empty()) return;
    const int count = static_cast<int>(pegs.size());
    // With 16 pegs, 4 runners and a fade of 0.8, groups hold 4 pegs and the stagger is 0.4. The
    // delays run 0, 0.4, 0.8, 1.2 and then repeat, so one group spans a fade out and back. With
    // more runners than pegs the group size is 0, and each peg takes its own step.
    const int groupSize = numRunners == 0 ? 0 : count / numRunners;
    const float stagger = 2 * (pegs.front()->fadeTime / static_cast<float>(count)) * static_cast<float>(numRunners);
    for (int i = 0; i < count; ++i) {
        pegs[i]->initialDelay = stagger * static_cast<float>(groupSize == 0 ? i : i % groupSize);
        pegs[i]->minDelay = 0;
    }
}

}  // namespace Battle::PegBehaviour
