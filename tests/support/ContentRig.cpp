/*
 * Walks through the orbs, relics, enemies and battles in content, collecting faults as text and
 * counting what it finds. Check owns the findings and lends them to one Reader, which the orb and
 * relic passes share, so a picture claimed by an orb is still claimed when the relics are read.
 * Faults never stop the walk; one call lists them all. The orb pass switches the global language,
 * and Check puts it back.
 */
#include "support/ContentRig.h"

#include <set>

#include "battle/attacks/Attack.h"
#include "battle/enemies/Enemy.h"
#include "platform/content/Content.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Strings.h"
#include "platform/text/TextParameters.h"
#include "run/data/MapDataBattle.h"
#include "run/deck/DeckManager.h"
#include "run/relics/Relic.h"
#include "world/map/MapDataScenario.h"

namespace {

constexpr const char* ENEMY_GROUP = "Prefabs/Enemies";
/// Every place that shows a relic fills these in itself, from the run as it stands.
const ParameterValues SHOWN_WITH_RELICS{{"DECK_SIZE_HEAL_TOTAL", "0"}, {"ECHO_CURRENT_DMG", ""}};

// Holds a reference to the findings, which must outlive it, and remembers which kind first claimed
// each picture.
class Reader {
public:
    explicit Reader(ContentRig::Findings& findings) : _findings(findings) {}

    void RequireTerm(const std::string& owner, const std::string& term) {
        if (!Strings::Has(term)) Fault("{} names the term {}, which no strings section holds", owner, term);
    }

    /// A text that still shows a `{[NAME]}` once the game has filled in all that it knows.
    void RequireFilled(const std::string& owner, const std::string& language, const std::string& text) {
        // In "Deals {[DMG]} now" start is 6 and end is 11, so 11 + 2 - 6 = 7 characters are cut
        // out: "{[DMG]}". Without a closing mark the rest of the text is quoted. Only the first
        // gap of a text is reported.
        const auto start = text.find("{[");
        if (start == std::string::npos) return;
        const auto end = text.find("]}", start);
        Fault("{} leaves {} unfilled in {}", owner,
              text.substr(start, end == std::string::npos ? end : end + 2 - start), language);
    }

    /// One picture stands for one thing: the levels of an orb share theirs, and nothing else does.
    void ClaimPicture(const std::string& owner, const std::string& kind, const Ref<Sprite>& picture) {
        if (!picture) {
            Fault("{} has no picture", owner);
            return;
        }
        // The first claim stays, and a later one passes only if its kind is equal. Pictures are
        // compared by name, not by object.
        const auto [claim, isNew] = _pictures.try_emplace(picture->Name(), kind);
        if (!isNew && claim->second != kind)
            Fault("{} has the picture {}, which is {}'s already", owner, picture->Name(), claim->second);
    }

    template <class... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... arguments) {
        _findings.errors.push_back(fmt::format(format, std::forward<Args>(arguments)...));
    }

private:
    ContentRig::Findings& _findings;
    std::map<std::string, std::string> _pictures;
};

// Returns the number of distinct locNameString values, so three levels of one orb count as 1. An
// orb without an attack is reported and left out of the count.
int ReadOrbs(Reader& reader) {
    std::set<std::string> kinds;
    for (const auto& orb : Content::TemplatesIn(DeckManager::ORB_GROUP)) {
        const auto attack = orb->Get<Battle::Attacks::Attack>();
        if (!attack) {
            reader.Fault("the orb {} has no attack", orb->Name());
            continue;
        }
        const std::string kind = "the orb " + attack->locNameString;
        kinds.insert(attack->locNameString);
        reader.RequireTerm(orb->Name(), "Orbs/" + attack->locNameString + "_name");
        reader.RequireTerm(orb->Name(), "Orbs/" + attack->locNameString + "_desc_locked");
        for (const auto& key : attack->locDescStrings) reader.RequireTerm(orb->Name(), "Orbs/" + key);
        for (const auto& language : Strings::Languages()) {
            // Description takes no language, so the current one has to be switched. The last
            // language stays set on return, and the caller must restore it.
            Strings::SetLanguage(language);
            reader.RequireFilled(orb->Name(), language, attack->Description());
        }
        // Inactive children count too, as a template may keep its renderer switched off. With no
        // renderer, null is passed on and reported as a missing picture.
        const auto picture = orb->GetInChildren<SpriteRenderer>(Search::INCLUDE_INACTIVE);
        reader.ClaimPicture(orb->Name(), kind, picture ? picture->sprite : nullptr);
    }
    return static_cast<int>(kinds.size());
}

int ReadRelics(Reader& reader) {
    const auto relics = Content::All<Relics::Relic>();
    for (const auto& relic : relics) {
        const std::string owner = relic->Name();
        for (const auto& term : {relic->nameKey(), relic->descKey(), relic->lockedInfoKey()})
            reader.RequireTerm(owner, term);
        // The language is passed along here, so the current one is left alone.
        for (const auto& language : Strings::Languages())
            reader.RequireFilled(owner, language,
                                 Strings::TranslateInto(language, relic->descKey(), SHOWN_WITH_RELICS));
        // The relic's own name is its kind, so two relics with different names can never share a
        // picture.
        reader.ClaimPicture(owner, "the relic " + owner, relic->sprite);
    }
    return static_cast<int>(relics.size());
}

/// Bosses are counted by their fights, the rest of the cast by figure: a recolour is no new enemy.
int ReadEnemies() {
    std::set<std::string> figures;
    for (const auto& enemy : Content::TemplatesIn(ENEMY_GROUP)) {
        const auto figure = enemy->GetInChildren<SpriteRenderer>(Search::INCLUDE_INACTIVE);
        // An enemy is a boss if it stands among the starters of a battle that grants a BOSS relic;
        // companions placed there at the start are left out with it. Later waves are not looked
        // at.
        const bool isBoss = std::ranges::any_of(Content::All<Data::MapDataBattle>(), [&](const auto& battle) {
            return battle->grantedRelicRarity == Relics::RelicRarity::BOSS &&
                   std::ranges::any_of(battle->starterSpawns, [&](const auto& spawn) {
                       return spawn.spawnData && spawn.spawnData->enemyPrefab == enemy;
                   });
        });
        // Templates without an Enemy component or a picture are passed over silently, as this pass
        // only counts.
        if (enemy->Get<Battle::Enemies::Enemy>() && figure && figure->sprite && !isBoss)
            figures.insert(figure->sprite->Name());
    }
    return static_cast<int>(figures.size());
}

}  // namespace

ContentRig::Findings ContentRig::Check() {
    Findings findings;
    Reader reader(findings);
    // Kept before the orb pass and restored straight after it, so later passes and the caller see
    // the language they had.
    const std::string language = Strings::CurrentLanguage();
    findings.counts["orbs"] = ReadOrbs(reader);
    Strings::SetLanguage(language);
    findings.counts["relics"] = ReadRelics(reader);
    findings.counts["enemies"] = ReadEnemies();

    const auto battles = Content::All<Data::MapDataBattle>();
    // A set of addresses counts a layout once, however many battles use it: three battles on one
    // board add 1. Battles without a layout add none.
    std::set<const PegLayout*> boards;
    int bosses = 0;
    for (const auto& battle : battles) {
        if (battle->pegLayout) boards.insert(battle->pegLayout.Get());
        // Counts battles, not figures, so a boss met in two such battles counts twice.
        if (battle->grantedRelicRarity == Relics::RelicRarity::BOSS) ++bosses;
    }
    findings.counts["battles"] = static_cast<int>(battles.size());
    findings.counts["bosses"] = bosses;
    findings.counts["boards"] = static_cast<int>(boards.size());
    findings.counts["scenarios"] = static_cast<int>(Content::All<Data::Scenarios::MapDataScenario>().size());
    return findings;
}
