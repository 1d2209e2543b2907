/*
 * Checks the game's music and effects by what comes out of the mix as well as by which sources are
 * playing. The fixture runs headless with sound captured, and each reading of the captured samples
 * also discards them. The measuring helpers therefore read once to drop old sound, let time pass
 * and read again. Scenes are either imitated by placing a BGMController with chosen fields or
 * entered for real through the rigs.
 */
#include "battle/flow/BattleController.h"
#include "frontend/audio/BGMController.h"
#include "frontend/settings/SettingsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/VirtualInput.h"
#include "run/data/MapData.h"
#include "run/data/StaticGameData.h"
#include "support/BattleRig.h"
#include "support/MapRig.h"
#include "support/MenuTest.h"
#include "support/RoomRig.h"
#include "support/RunInterface.h"

namespace {

// Peaks up to this value count as silence, so the checks don't depend on samples being exactly
// zero.
constexpr float SILENCE = 0.001f;

// Headless options with sound captured, so that samples can be read back through TakeCaptured.
ApplicationOptions Capturing() {
    ApplicationOptions options = Harness::Headless();
    options.sound = SoundMode::CAPTURE;
    return options;
}

class SoundPlayersTest : public MenuTest {
protected:
    SoundPlayersTest() : MenuTest(Capturing()) {}

    // Doubled braces are fmt's escape for single ones, and the fields land inside the innermost
    // pair: "track: music/map" becomes BGMController: { track: music/map }. The step afterwards
    // lets the new controller take effect before anything is checked.
    void EnterSceneWith(std::string_view fields) {
        Place(fmt::format("Music: {{ base: SceneMusic, components: {{ BGMController: {{ {} }} }} }}", fields));
        Step();
    }

    // Joins the clip names of all playing sources without a separator. Two tracks at once thus
    // give a string that equals neither name, which is how the tests notice that one was not
    // stopped. Nothing playing gives an empty string.
    static std::string Playing() {
        const BGMController& music = *BGMController::instance;
        std::string clips;
        for (const auto& source : {music.mapAudioSource, music.battleAudioSource, music.oneTimeJingleAudioSource}) {
            if (source->IsPlaying()) clips += source->clip->Name();
        }
        return clips;
    }

    /// The loudest sample since the last call.
    static float Peak() {
        float peak = 0;
        // Samples swing to both sides of zero, hence the absolute value. The result is 0 if
        // nothing was captured.
        for (const float sample : Service<AudioSystem>().TakeCaptured()) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    /// The loudest moment of a click on the button.
    float PeakOfAClick(Ref<SceneObject> button) {
        Advance(0.5f);
        // Called for its side effect: it drops what was captured up to now, so that the next
        // reading covers only the click and the 0.3 seconds after it.
        Peak();
        PickUp(Hands::Device::MOUSE).Press(button);
        Advance(0.3f);
        return Peak();
    }

    /// What plays, provided that it can be heard in the mix.
    std::string Heard() {
        Peak();
        Advance(0.5f);
        // Names a track only if the mix is audible. A source that plays at volume 0 is reported as
        // "silence", which Playing alone would not reveal.
        return Peak() > SILENCE ? Playing() : "silence";
    }
};

TEST_F(SoundPlayersTest, EachSceneHandsOverItsTrackAndAVictoryPlaysTheJingleAlone) {
    EXPECT_EQ(Playing(), "music/menu");
    AddContent("assets: { BossRoom: { type: MapDataBattle, _musicOverride: music/boss } }");
    // The room about to be loaded carries its own music, which must win over the track of the
    // battle scene: below, music/boss plays although the scene names music/battle-forest.
    StaticGameData::dataToLoad = Content::Get<MapData>("BossRoom");
    EnterSceneWith("track: music/map, forceOverride: true");
    EXPECT_EQ(Playing(), "music/map");
    EnterSceneWith("track: music/battle-forest, isBattleMusic: true");
    EXPECT_EQ(Playing(), "music/boss");

    BattleController::OnVictory();
    Advance(0.6f);
    EXPECT_EQ(Playing(), "music/jingle-victory");
    // The battle source is back at full volume even though its track has stopped, so a later
    // battle track would not start muted.
    EXPECT_EQ(BGMController::instance->battleAudioSource->volume, 1);
    // One second past the jingle's end, to show that neither the battle music nor the jingle
    // starts again.
    Advance(BGMController::instance->victoryTrack->Length() + 1);
    EXPECT_EQ(Playing(), "");
    EnterSceneWith("track: music/map, forceOverride: true");
    EXPECT_EQ(Playing(), "music/map");
}

TEST_F(SoundPlayersTest, EachVolumeSilencesItsOwnPartOfTheMix) {
    const auto button = Place("Canvas: { base: ScreenCanvas, children: { Play: { base: Button } } }")->Child(0);
    // With effects off, the sound that remains is the menu's music. Turning the music down as well
    // leaves nothing, and turning the effects back on lets the click alone through, so each volume
    // is shown to affect only its own part.
    SettingsManager::Instance->SetSfxVol(0);
    EXPECT_GT(PeakOfAClick(button), SILENCE);
    SettingsManager::Instance->SetBgmVol(0);
    EXPECT_LT(PeakOfAClick(button), SILENCE);
    SettingsManager::Instance->SetSfxVol(1);
    EXPECT_GT(PeakOfAClick(button), SILENCE);
}

TEST_F(SoundPlayersTest, TheOptionsSlidersTurnDownWhatIsHeard) {
    Place("Options: { base: OptionsMenu }")->SetActive(true);
    const auto button = Find("Speedup/Chooser/Right");
    const auto turnAllTheWayDown = [this](std::string_view row) {
        PickUp(Hands::Device::GAMEPAD).Press(Find(fmt::format("{}/Slider", row)));
        // The stick is held to the left rather than tapped, long enough for the slider to travel
        // its whole way. It is released afterwards so that the next press does not start with a
        // pushed stick.
        VirtualInput::SetPadAxis(PadAxis::LeftX, -1);
        Advance(6);
        VirtualInput::SetPadAxis(PadAxis::LeftX, 0);
        Step();
    };
    EXPECT_EQ(Heard(), "music/menu");
    turnAllTheWayDown("Music");
    EXPECT_EQ(Heard(), "silence");
    // The music is already silent here, so what is heard must be the click.
    EXPECT_GT(PeakOfAClick(button), SILENCE);
    turnAllTheWayDown("Sounds");
    EXPECT_LT(PeakOfAClick(button), SILENCE);
}

TEST_F(SoundPlayersTest, PoppedPegsRiseInPitchUpToALimit) {
    const auto pops = Place("Board: { base: PegAudio }")->FindChild("Pops")->Get<AudioSource>();
    for (int i = 0; i < 3; ++i) Peg::OnPegAudioRequest(Peg::PegType::REGULAR);
    EXPECT_FLOAT_EQ(pops->pitch, 1.3f);
    // 33 requests in total, which takes the pitch up to its limit of 2.5 and no further.
    for (int i = 0; i < 30; ++i) Peg::OnPegAudioRequest(Peg::PegType::REGULAR);
    EXPECT_FLOAT_EQ(pops->pitch, 2.5f);
}

TEST_F(SoundPlayersTest, EveryRealSceneIsHeardWithItsOwnTrackAlone) {
    PlaceRunInterface(*this);
    // With effects muted, a peak above the threshold can come only from the music, and Heard
    // cannot be misled by the sounds of a room.
    SettingsManager::Instance->SetSfxVol(0);
    BattleRig(*this).Start();
    EXPECT_EQ(Heard(), "music/battle-forest");

    const std::pair<const char*, const char*> rooms[] = {{"ForestTreasure", "music/scenario"},
                                                         {"ForestOrbMinigame", "music/shop"},
                                                         {"MossyWell", "music/scenario"},
                                                         {"TravellingShop", "music/shop"}};
    for (const auto& [room, track] : rooms) {
        // The rooms follow one another without a reset, so every step also checks that the
        // previous track has ended.
        RoomRig(*this).Enter(room);
        EXPECT_EQ(Heard(), track) << room;
    }
    PickUp(Hands::Device::MOUSE).Press(Find("Leave"));
    Advance(0.2f);
    EXPECT_EQ(Heard(), "music/jingle-shop-exit");

    MapRig(*this).StartRun();
    // The exit jingle may outlast the scene change; waiting for it keeps its name out of the next
    // result.
    StepUntil([] { return !BGMController::instance->oneTimeJingleAudioSource->IsPlaying(); });
    EXPECT_EQ(Heard(), "music/map");

    const std::pair<const char*, const char*> screens[] = {
        {"MainMenu", "music/menu"}, {"LoseScene", "music/game-over"}, {"FinalWinScene", "music/victory-theme"}};
    for (const auto& [scene, track] : screens) {
        LoadScene(scene);
        EXPECT_EQ(Heard(), track) << scene;
    }
}

}  // namespace
