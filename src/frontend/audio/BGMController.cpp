/*
 * Keeps one controller alive across scenes and plays music through two sources, one for the map
 * and one for battles, with a third for jingles. `SwitchTo` is the single path by which a scene's
 * track becomes current: it pauses one source and starts or resumes the other. A jingle fades the
 * battle source, plays, and then may resume the map source. `_audioQueuedUp` links the two paths,
 * so that a jingle's end doesn't resume music over a newly chosen track.
 */
#include "frontend/audio/BGMController.h"

#include "battle/flow/BattleController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/Preferences.h"
#include "run/data/MapData.h"
#include "run/data/StaticGameData.h"
#include "world/shop/ShopManager.h"

namespace {

/// Decibels for each factor of ten in volume.
constexpr float MUSIC_SLOPE = 24;
constexpr float EFFECTS_SLOPE = 20;
/// Seconds for the music to give way to a jingle.
constexpr float JINGLE_LEAD_IN = 0.5f;

}  // namespace

void BGMController::Describe(Fields<BGMController>& fields) {
    using Self = BGMController;
    fields.Add("pauseAndResumeMapTracks", &Self::pauseAndResumeMapTracks)
        .Add("pauseAndResumeBattleTracks", &Self::pauseAndResumeBattleTracks)
        .Add("forceOverride", &Self::forceOverride)
        .Add("track", &Self::track)
        .Add("victoryTrack", &Self::victoryTrack)
        .Add("shopExitJingle", &Self::shopExitJingle)
        .Add("isBattleMusic", &Self::isBattleMusic)
        .Add("mapAudioSource", &Self::mapAudioSource)
        .Add("battleAudioSource", &Self::battleAudioSource)
        .Add("oneTimeJingleAudioSource", &Self::oneTimeJingleAudioSource);
}
REGISTER_TYPE(BGMController);

void BGMController::OnCreated() {
    // A later copy returns before it subscribes, so each event starts a jingle once.
    if (instance) return HandOver();
    instance = this;
    BattleController::OnVictory.Add(this, [this] { PlayJingle(victoryTrack); });
    Scenarios::Shop::ShopManager::OnExitShopClicked.Add(this, [this] { PlayJingle(shopExitJingle); });
    Object().KeepAcrossScenes();
}

// The room's own music comes first, then this copy's `track`. With `forceOverride`, without a
// room, or when the room names no music, `track` is used.
void BGMController::HandOver() {
    const Ref<MapData> room = forceOverride ? nullptr : StaticGameData::dataToLoad;
    instance->SwitchTo(isBattleMusic, room && room->GetMusicOverride() ? room->GetMusicOverride() : track);
    Object().Destroy();
}

void BGMController::OnFirstRun() {
    // The defaults from the header stand in when no volume has been saved.
    SetBgmVol(Math::Clamp01(Preferences::GetFloat("BGMVol", _bgmVol)));
    SetSfxVol(Math::Clamp01(Preferences::GetFloat("SFXVol", _sfxVol)));
    // A switch made before the first run has already started a track, which `track` must not
    // replace.
    if (_audioQueuedUp) return;
    mapAudioSource->clip = track;
    mapAudioSource->Play();
}

void BGMController::SetBgmVol(float volume) {
    _bgmVol = volume;
    // Turns linear volume into decibels: 0.5 gives about -7.2 for music here, and about -6 for
    // effects with their gentler slope.
    AudioMixer::SetParameter(AudioMixer::MUSIC_VOLUME, MUSIC_SLOPE * std::log10(volume));
}

void BGMController::SetSfxVol(float volume) {
    _sfxVol = volume;
    AudioMixer::SetParameter(AudioMixer::EFFECTS_VOLUME, EFFECTS_SLOPE * std::log10(volume));
}

void BGMController::SetBattleAudio(Ref<AudioClip> newTrack) { SwitchTo(true, newTrack); }

void BGMController::SetMapAudio(Ref<AudioClip> newTrack) { SwitchTo(false, newTrack); }

void BGMController::SwitchTo(bool battle, Ref<AudioClip> newTrack) {
    (battle ? mapAudioSource : battleAudioSource)->Pause();
    isBattleMusic = battle;
    _audioQueuedUp = true;

    const auto source = battle ? battleAudioSource : mapAudioSource;
    const bool resumes = battle ? pauseAndResumeBattleTracks : pauseAndResumeMapTracks;
    // No track means "go on with what this source holds". With the default flags a repeated map
    // track resumes, while a battle track starts again from the beginning.
    if (resumes && (!newTrack || newTrack == source->clip)) return source->Resume();
    source->clip = newTrack;
    source->Play();
}

Routine BGMController::SetVictoryAudio(Ref<AudioClip> jingle) {
    return SetOneshotAudio(jingle, battleAudioSource, mapAudioSource);
}

// The fade is started but not awaited, so it runs during the lead-in. `jingle` must be set,
// because its length decides when the music may return.
Routine BGMController::SetOneshotAudio(Ref<AudioClip> jingle, Ref<AudioSource> toFade, Ref<AudioSource> toResume) {
    if (toFade->IsPlaying()) Run(FadeOut(toFade, JINGLE_LEAD_IN, 0));
    co_await RealSeconds(JINGLE_LEAD_IN);
    oneTimeJingleAudioSource->clip = jingle;
    oneTimeJingleAudioSource->Play();
    Run(CrossFade(toResume, jingle->Length()));
}

Routine BGMController::CrossFade(Ref<AudioSource> toResume, float seconds) {
    co_await RealSeconds(seconds);
    // Reads and clears the flag in one step. The first jingle to end after a switch resumes
    // nothing; a later one, with no switch in between, resumes `toResume`.
    if (!std::exchange(_audioQueuedUp, false)) toResume->Resume();
}

/// Counts one fixed step for each frame, however long the frame is.
Routine BGMController::FadeOut(Ref<AudioSource> source, float duration, float targetVolume) {
    const float start = source->volume;
    // Progress depends on the number of frames, not on real time. With a step of 0.02, half a
    // second takes about 25 frames, or some 0.4 seconds at 60 frames per second.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::FIXED_STEP;
        source->volume = Math::Lerp(start, targetVolume, Math::Clamp01(elapsed / duration));
        co_await NextFrame();
    }
    // Pausing comes first, so the restored volume isn't heard; the source is then ready to play at
    // its old loudness.
    source->Pause();
    source->volume = start;
}

void ChangeMusicOnEnable::Describe(Fields<ChangeMusicOnEnable>& fields) {
    fields.Add("gameOverTrack", &ChangeMusicOnEnable::gameOverTrack);
}
REGISTER_TYPE(ChangeMusicOnEnable);

// Goes through `SetMapAudio`, so battle music is paused too. Without a controller, nothing
// happens.
void ChangeMusicOnEnable::OnActivated() {
    if (BGMController::instance) BGMController::instance->SetMapAudio(gameOverTrack);
}

void LoadMainMenuBGM::Describe(Fields<LoadMainMenuBGM>& fields) {
    fields.Add("MainMenuBGM", &LoadMainMenuBGM::MainMenuBGM);
}
REGISTER_TYPE(LoadMainMenuBGM);

void LoadMainMenuBGM::OnFirstRun() {
    if (BGMController::instance) BGMController::instance->SetMapAudio(MainMenuBGM);
}
