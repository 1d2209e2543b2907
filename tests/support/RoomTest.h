#pragma once

#include "board/pegs/Bomb.h"
#include "run/data/FloatVariable.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/gold/CurrencyManager.h"
#include "run/relics/RelicManager.h"
#include "support/MenuTest.h"
#include "support/RoomRig.h"
#include "world/rewards/UpgradeOption.h"

/// A player in a room without a battle.
class RoomTest : public GameTest {
protected:
    static constexpr float LEFT_SLOT = -6.4f;
    static constexpr float RIGHT_SLOT = 3.2f;

    explicit RoomTest(Hands::Device device = Hands::Device::MOUSE) : hands(*this, device) {}

    void Enter(std::string_view room, const RoomSetup& setup = {}) {
        rig.Enter(room, setup);
        hands.PickUpDevice();
        Step();
    }

    /// Works a control, and gives its window time to open or close.
    void Press(Ref<SceneObject> control) {
        ASSERT_TRUE(control) << "there is no such control";
        ASSERT_TRUE(hands.Press(control)) << control->Name() << " is out of reach";
        Advance(0.6f);
    }
    void Press(const char* name) {
        SCOPED_TRACE(name);
        Press(Scenes::FindNamed(name));
    }

    /// The branch on which the map will go on; -1 when the map does not come.
    int LeaveThrough(float slotX) {
        rig.DropOrbAt(hands, slotX);
        return BranchTaken();
    }
    int BranchTaken() { return rig.AwaitMap() ? StaticGameData::chosenNextNodeIndex : -1; }

    void SetOffEveryBomb() {
        for (const auto& bomb : Scenes::FindAll<Bomb>()) {
            for (int hit = 0; hit < 2; ++hit) {
                bomb->PegActivated(false);
                Advance(0.2f);
            }
        }
    }

    static Ref<SceneObject> FirstOrbOfDeck() {
        return Scenes::FindNamed("DeckView")->GetInChildren<NubbinUI::PostBattle::UpgradeOption>()->Object();
    }
    static int Gold() { return Currency::CurrencyManager::Instance()->GoldAmount(); }
    static float Health() { return Content::Get<FloatVariable>("PlayerHealth")->Value(); }
    static auto OwnedRelics() { return Content::Get<Relics::RelicManager>("RelicManager")->OwnedRelics(); }

    RoomRig rig{*this};
    Hands hands;
};

/// Runs once with each device; see `FOR_EACH_DEVICE`.
class RoomDeviceTest : public RoomTest, public testing::WithParamInterface<Hands::Device> {
protected:
    RoomDeviceTest() : RoomTest(GetParam()) {}

    /// No gold, and a single orb.
    const RoomSetup PAUPER{.orbs = {"Stone1"}, .branches = 3};
};
