/*
 * Listens for interface events while active and plays the matching clip from `uiSfx`. Clicks,
 * custom sounds and refusals all end in `PlayCustomSound` on one source. Hovers use a second
 * source, because each one sets a new pitch.
 */
#include "frontend/audio/UIAudioManager.h"

#include "hud/widgets/ButtonHandleHover.h"
#include "hud/widgets/UIButtonClickEventDispatcher.h"
#include "platform/audio/AudioSource.h"
#include "run/data/UISfx.h"

namespace NubbinUI {
namespace {

constexpr float SEMITONES_IN_OCTAVE = 12;

}  // namespace

void UIAudioManager::Describe(Fields<UIAudioManager>& fields) {
    fields.Add("uiSfx", &UIAudioManager::uiSfx)
        .Add("_uiAudioSource", &UIAudioManager::_uiAudioSource)
        .Add("_pitchableAudioSource", &UIAudioManager::_pitchableAudioSource);
}
REGISTER_TYPE(UIAudioManager);

void UIAudioManager::OnActivated() {
    // Only this source has a fallback, an `AudioSource` on the same object;
    // `_pitchableAudioSource` must be set in the scene data.
    if (!_uiAudioSource) _uiAudioSource = Get<AudioSource>();
    Listen(UI::UIButtonClickEventDispatcher::OnUIButtonClicked, &UIAudioManager::PlayClickSound);
    Listen(UI::UIButtonClickEventDispatcher::OnUIButtonCustomSfx, &UIAudioManager::PlayCustomSound);
    Listen(UI::ButtonHandleHover::OnUIButtonHover, &UIAudioManager::PlayHoverSound);
    Listen(InvalidSelectionSfxRequested, &UIAudioManager::PlayInvalidSelectionSfx);
}

/// The selection that a scene makes as it opens is not the player's doing.
Routine UIAudioManager::EnableHoverSound() {
    // Hovers raised before the next frame stay silent.
    co_await NextFrame();
    _hoverSoundEnabled = true;
}

void UIAudioManager::PlayClickSound(ButtonSfx sfx) { PlayCustomSound(ClipFor(sfx)); }

void UIAudioManager::PlayInvalidSelectionSfx() { PlayCustomSound(uiSfx->InvalidSelectionSound); }

void UIAudioManager::PlayCustomSound(Ref<AudioClip> clip) { _uiAudioSource->PlayOneShot(clip); }

void UIAudioManager::PlayHoverSound(int noteOffset) {
    // Twelve semitones double the pitch. An offset of 4 cancels `TRANSPOSE` and gives 1, 16 gives
    // 2, and 0 gives about 0.79.
    _pitchableAudioSource->pitch = std::exp2((static_cast<float>(noteOffset) + TRANSPOSE) / SEMITONES_IN_OCTAVE);
    if (_hoverSoundEnabled) _pitchableAudioSource->PlayOneShot(uiSfx->HoverSound);
}

Ref<AudioClip> UIAudioManager::ClipFor(ButtonSfx sfx) const {
    switch (sfx) {
        case ButtonSfx::Confirm: return uiSfx->ConfirmButtonClickSound;
        case ButtonSfx::Back: return uiSfx->BackButtonClickSound;
        case ButtonSfx::Open: return uiSfx->WindowOpenSound;
        case ButtonSfx::Close: return uiSfx->WindowCloseSound;
        // `Click` lands here, as would a value added to the enum without a case of its own.
        default: return uiSfx->ButtonClickSound;
    }
}

}  // namespace NubbinUI
