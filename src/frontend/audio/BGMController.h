#pragma once

#include "platform/scene/Component.h"

class AudioClip;
class AudioSource;

/// Plays the music and the jingles, and owns the two volumes. The first copy is kept; each later one hands its scene's
/// track to it and goes.
class BGMController : public Component {
public:
    static inline Ref<BGMController> instance;

    static void Describe(Fields<BGMController>& fields);

    /// Whether a track that is asked for again goes on from where it was paused.
    bool pauseAndResumeMapTracks = true;
    bool pauseAndResumeBattleTracks = false;
    /// This copy's track wins over the room's own music.
    bool forceOverride = false;
    bool isBattleMusic = false;
    Ref<AudioClip> track, victoryTrack, shopExitJingle;
    Ref<AudioSource> mapAudioSource, battleAudioSource, oneTimeJingleAudioSource;

    /// Volumes are linear, from 0 to 1.
    float bgmVol() const { return _bgmVol; }
    void SetBgmVol(float volume);
    float sfxVol() const { return _sfxVol; }
    void SetSfxVol(float volume);

    void SetBattleAudio(Ref<AudioClip> newTrack);
    void SetMapAudio(Ref<AudioClip> newTrack);
    /// Plays a jingle in place of the battle music.
    Routine SetVictoryAudio(Ref<AudioClip> jingle);
    Routine SetOneshotAudio(Ref<AudioClip> jingle, Ref<AudioSource> toFade, Ref<AudioSource> toResume);

private:
    void OnCreated() override;
    void OnFirstRun() override;

    void HandOver();
    void PlayJingle(Ref<AudioClip> jingle) { Run(SetVictoryAudio(jingle)); }
    void SwitchTo(bool battle, Ref<AudioClip> newTrack);
    Routine CrossFade(Ref<AudioSource> toResume, float seconds);
    static Routine FadeOut(Ref<AudioSource> source, float duration, float targetVolume);

    /// A track has been made current, so the end of a jingle must not bring back the one before.
    bool _audioQueuedUp = false;
    float _bgmVol = 0.4f;
    float _sfxVol = 0.4f;
};

/// Starts the game-over music when its screen appears.
class ChangeMusicOnEnable : public Component {
public:
    static void Describe(Fields<ChangeMusicOnEnable>& fields);

    Ref<AudioClip> gameOverTrack;

private:
    void OnActivated() override;
};

/// Starts the main menu's music.
class LoadMainMenuBGM : public Component {
public:
    static void Describe(Fields<LoadMainMenuBGM>& fields);

    Ref<AudioClip> MainMenuBGM;

private:
    void OnFirstRun() override;
};
