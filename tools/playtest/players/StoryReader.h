#pragma once

#include <map>

#include "support/RoomRig.h"

class ConversationPlayer;
namespace Data::Scenarios {
class MapDataScenario;
}

/// A player who returns to one text scenario, taking other answers each time, to get through all of its text.
/// A visit that leads nowhere is logged as an error.
class StoryReader {
public:
    /// Meets every prerequisite that concerns the deck.
    static inline const std::vector<std::string> VARIED_DECK{"Stone1",   "Stone1", "Dagger1",
                                                             "Obelisk1", "Stone2", "Dagger3"};

    StoryReader(Harness& game, Hands::Device device, Ref<Data::Scenarios::MapDataScenario> scenario);

    /// By scenario, the first act whose map offers it, as `RoomSetup` names acts. Relaunches the game.
    static std::map<std::string, std::string> FindActs(Harness& game);

    /// Comes back with this run until the visits bring nothing new.
    void Exhaust(const RoomSetup& setup);
    /// Plays it once, to its exit, with the answers taken least so far.
    void Visit(const RoomSetup& setup);
    /// With a hale run, and then with a feeble one that carries all that a story can ask about.
    void ExhaustWithEveryKeepsake(const std::string& act = "Forest");

    /// The lines never shown and the answers never taken, as they are written.
    std::vector<std::string> Unread() const;

    /// Called when a line that has not been read before is on the page.
    std::function<void()> onNewLine = [] {};

private:
    /// Each gives false when there was nothing of its kind to do.
    bool TakeRelic();
    bool PickOrb();
    bool TakeAnswer(const ConversationPlayer& player);
    bool PressAndConfirm(Ref<SceneObject> offer);
    bool HasLeft() const;

    /// How often that text of the script, now shown with its variables filled in, has been read.
    int& TimesRead(const std::string& shown);

    Harness& _game;
    RoomRig _rig;
    Hands _hands;
    Ref<Data::Scenarios::MapDataScenario> _scenario;
    std::map<std::string, int> _timesRead;
    /// Stands for every answer that the script does not hold.
    int _timesContinued = 0;
};
