/*
 * Bobs the letters of a label with one endless tween each, started one after another by a routine.
 * Restart and deactivation both go through StopWave, which clears the routine, the tweens and the
 * offsets together.
 */
#include "hud/widgets/SinWaveText.h"

#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"

namespace NubbinUI {

void SinWaveText::Describe(Fields<SinWaveText>& fields) {
    fields.Add("sinBounds", &SinWaveText::sinBounds)
        .Add("moveTime", &SinWaveText::moveTime)
        .Add("charDelay", &SinWaveText::charDelay)
        .Method("Restart", &SinWaveText::Restart);
}
REGISTER_TYPE(SinWaveText);

void SinWaveText::OnCreated() { _text = GetInChildren<Text>(); }

void SinWaveText::OnActivated() {
    Listen(Strings::OnLanguageChanged, &SinWaveText::Restart);
    Restart();
}

void SinWaveText::Restart() {
    StopWave();
    // Restart can be called by name on an inactive object, which then starts nothing.
    if (IsActiveAndEnabled()) _starter = Run(StartLetters());
}

Routine SinWaveText::StartLetters() {
    for (int letter = 0; letter < _text->CharacterCount(); ++letter) {
        const auto lift = [this, letter](float share) { _text->SetCharacterOffset(letter, Vec2(sinBounds) * share); };
        // With the defaults a round trip lasts 2 x 0.5 = 1 second, so letter 4, starting 4 x 0.25
        // = 1 second after letter 0, moves about in step with it.
        _sequences.push_back(Tweens::Between(this, 0, 1, moveTime, lift)->Looped(Tween::FOREVER, Loop::YOYO));
        co_await Seconds(charDelay);
    }
}

void SinWaveText::StopWave() {
    // The routine goes first, as it would otherwise add tweens after the list was emptied.
    Stop(_starter);
    for (const auto& wave : std::exchange(_sequences, {})) Tweens::Stop(wave);
    if (_text) _text->ClearCharacterOffsets();
}

}  // namespace NubbinUI
