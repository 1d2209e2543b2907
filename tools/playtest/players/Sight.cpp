/*
 * Reads the active scene into plain values for an automated player and picks a shot from them.
 * Nothing is cached: every call looks at the scene again, so an answer holds only until the game
 * moves on. BestAim takes one snapshot of the pegs, tries random directions against it, follows
 * each to the first peg it would touch, and scores that peg together with those below it.
 */
#include "playtest/players/Sight.h"

#include "battle/enemies/Enemy.h"
#include "battle/statuses/StatusEffectIcon.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/Peg.h"
#include "hud/inventory/GameBlockingWindow.h"
#include "hud/pause/PauseMenu.h"
#include "platform/text/Text.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Selectable.h"
#include "run/data/FloatVariable.h"
#include "run/data/StaticGameData.h"
#include "run/gold/CurrencyManager.h"
#include "run/gold/SimpleCostText.h"

namespace Sight {

namespace {

struct SeenPeg {
    Vec2 place;
    Peg::PegType type;
    int coins;
};

/// The pegs that stand, and the share of the board that is down.
struct SeenBoard {
    std::vector<SeenPeg> standing;
    float bareness = 0;
};

SeenBoard LookAtBoard() {
    SeenBoard board;
    const auto pegs = Scenes::Active()->FindAll<Peg>();
    for (const auto& peg : pegs) {
        if (!peg->IsDisabled()) board.standing.push_back({peg->GetCenterOfPeg(), peg->pegType, peg->NumCoins()});
    }
    // Disabled pegs count in the total but not among the standing, so 10 pegs with 4 disabled give
    // 0.4. A scene without pegs keeps 0 and avoids a division by zero.
    if (!pegs.empty()) board.bareness = 1 - static_cast<float>(board.standing.size()) / static_cast<float>(pegs.size());
    return board;
}

/// The peg at which the aim line would end.
const SeenPeg* FirstPegHit(const PachinkoBall& orb, Vec2 direction, const SeenBoard& board) {
    constexpr float GRAVITY = 9.81f;
    constexpr float TOUCHING = 0.47f;
    Vec2 place = orb.Object().Position();
    Vec2 velocity = direction * orb.FireForce * Time::FIXED_STEP;
    while (place.y > StaticGameData::battleYBounds.x && std::abs(place.x) < StaticGameData::battleXBounds.y) {
        // The floor of 0.1 keeps every orb falling in the end, even one without gravity that is
        // shot straight up, so the loop is sure to pass the lower bound.
        velocity.y -= GRAVITY * std::max(orb.GravityScale, 0.1f) * Time::FIXED_STEP;
        place += velocity * Time::FIXED_STEP;
        const auto touched = std::ranges::find_if(
            board.standing, [&](const SeenPeg& peg) { return Math::Distance(peg.place, place) < TOUCHING; });
        // The pointer leads into the board's own list, so the board must outlive it and stay
        // unchanged. If several pegs are touched in one step, the first in the list wins, not the
        // nearest.
        if (touched != board.standing.end()) return &*touched;
    }
    return nullptr;
}

/// In plain pegs.
float WorthOf(const SeenPeg& peg, const SeenBoard& board) {
    const auto coins = static_cast<float>(peg.coins);
    switch (peg.type) {
        case Peg::PegType::CRIT: return 14;
        case Peg::PegType::BOMB: return 10;
        // Grows as the board empties: at half bare it is worth 25 and beats a crit peg, at a fifth
        // bare only 10, and on a full board nothing.
        case Peg::PegType::RESET: return 50 * board.bareness;
        case Peg::PegType::REGULAR: return 1 + coins;
        default: return 0;
    }
}

/// The first peg is certain; those in the cone below it are only likely.
float PromiseOf(const SeenPeg& first, const SeenBoard& board) {
    constexpr float CHANCE_OF_A_LATER_HIT = 0.25f;
    float promise = WorthOf(first, board);
    for (const SeenPeg& peg : board.standing) {
        const Vec2 offset = peg.place - first.place;
        // The cone widens with depth: 4 units below the first peg it reaches 1.5 + 1 = 2.5 units
        // to each side. The strict comparison also keeps the first peg from being counted twice.
        if (offset.y < 0 && std::abs(offset.x) < 1.5f - 0.25f * offset.y)
            promise += CHANCE_OF_A_LATER_HIT * WorthOf(peg, board);
    }
    return promise;
}

}  // namespace

Ref<PachinkoBall> AimingOrb() {
    if (PauseMenu::Paused || NubbinUI::GameBlockingWindow::windowOpen()) return nullptr;
    for (const auto& root : Scenes::Active()->Roots()) {
        // Only active root objects are looked at, so an orb nested under another object is not
        // found.
        const auto orb = root->IsActive() ? root->Get<PachinkoBall>() : nullptr;
        if (orb && orb->IsAiming()) return orb;
    }
    return nullptr;
}

Ref<SceneObject> Control(std::string_view name) {
    for (const auto& pressable : Interface::Pressables()) {
        if (pressable.control->Object().Name() == name) return pressable.control->Object();
    }
    return nullptr;
}

int PriceOn(const SceneObject& control) {
    const auto label = control.GetInChildren<Currency::SimpleCostText>();
    return label ? label->goldAmount : 0;
}

int Gold() { return Currency::CurrencyManager::Instance()->GoldAmount(); }

float HealthShare() {
    return Content::Get<FloatVariable>("PlayerHealth")->Value() /
           Content::Get<FloatVariable>("PlayerMaxHealth")->Value();
}

std::map<Ref<Battle::Enemies::Enemy>, SeenEnemy> Enemies() {
    using Battle::StatusEffects::StatusEffectIcon;
    std::map<Ref<Battle::Enemies::Enemy>, SeenEnemy> enemies;
    for (const auto& enemy : Scenes::Active()->FindAll<Battle::Enemies::Enemy>()) {
        // The entry is made before the icons are read, so an enemy without an armour icon is still
        // listed, with armour 0.
        SeenEnemy& seen = enemies[enemy];
        seen.health = enemy->CurrentHealth;
        for (const auto& icon : enemy->Object().GetAllInChildren<StatusEffectIcon>()) {
            if (icon->effectType == Battle::StatusEffects::StatusEffectType::Bulwark) {
                // The icon's text must begin with a number, as std::stoi throws otherwise.
                seen.armour = std::stoi(icon->GetInChildren<Text>()->GetText());
            }
        }
    }
    return enemies;
}

bool IsInScene(std::string_view name) { return Scenes::Active()->Name() == name; }

Vec2 BestAim(const PachinkoBall& orb, Generator& chance) {
    constexpr int AIMS_TRIED = 24;
    const SeenBoard board = LookAtBoard();
    Vec2 best{0, -1};
    // Below the 0 that a miss scores, so the first direction tried always replaces the default.
    // Later ones must be strictly better, which leaves the earliest of equals.
    float bestPromise = -1;
    for (int i = 0; i < AIMS_TRIED; ++i) {
        const Vec2 direction = Math::Heading(chance.Range(-190.0f, 10.0f));
        const SeenPeg* first = FirstPegHit(orb, direction, board);
        const float promise = first ? PromiseOf(*first, board) : 0;
        if (promise <= bestPromise) continue;
        best = direction;
        bestPromise = promise;
    }
    return best;
}

}  // namespace Sight
