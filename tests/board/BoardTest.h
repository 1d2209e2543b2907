#pragma once

#include <fmt/core.h>

#include "battle/flow/BattleController.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/Peg.h"
#include "platform/physics/Body.h"
#include "run/relics/Relic.h"
#include "run/relics/RelicManager.h"
#include "run/relics/RelicSet.h"
#include "support/GameTest.h"

/// A board without a battle, which notes what its pegs announce.
class BoardTest : public GameTest {
protected:
    using PegType = Peg::PegType;
    using SlimeType = Peg::SlimeType;
    using RelicEffect = Relics::RelicEffect;

    BoardTest() {
        Peg::OnPegActivated.Add(&listener, [this](PegType type, Ref<Peg>) { activations.push_back(type); });
    }

    /// `more` is the rest of the object's map.
    template <class T = Peg>
    Ref<T> PlacePeg(std::string_view base = "RegularPeg", std::string_view more = "") {
        return Place(fmt::format("Peg: {{ base: {}, {} }}", base, more))->template Get<T>();
    }

    /// An orb with the given components, far from the pegs.
    Ref<PachinkoBall> PlaceOrb(std::string_view components = "") {
        const auto orb =
            Place(fmt::format("Orb: {{ base: BaseOrb, position: [0, 4], components: {{ {} }} }}", components))
                ->Get<PachinkoBall>();
        orb->Init(relics, {0, -1}, nullptr);
        return orb;
    }

    /// An orb in flight, without gravity.
    Ref<PachinkoBall> Throw(Vec2 from, Vec2 velocity, std::string_view components = "") {
        const auto orb = PlaceOrb(components);
        orb->SetFiring();
        orb->Object().SetPosition(from);
        const auto body = orb->Get<Body>();
        body->SetSimulated(true);
        body->gravityScale = 0;
        body->velocity = velocity;
        return orb;
    }

    /// Throws an orb at a peg that stands at the origin, and gives the speed at which it left.
    float Strike(std::string_view components = "") {
        const auto orb = Throw({-1, 0}, {10, 0}, components);
        Advance(0.15f);
        const float speed = orb->Get<Body>()->velocity.x;
        orb->DestroyMultiballs();
        orb->Object().Destroy();
        Step();
        return speed;
    }

    void Own(RelicEffect effect) {
        const auto& all = relics->GlobalRelics()->relics();
        relics->AddRelic(*std::ranges::find_if(all, [effect](const auto& relic) { return relic->effect == effect; }));
    }

    Ref<Relics::RelicManager> relics = Content::Get<Relics::RelicManager>("RelicManager");
    std::vector<PegType> activations;
};
