#pragma once

#include "run/deck/DeckManager.h"
#include "run/saving/SaveObjectData.h"

/// The run's deck as it is saved: by the names of the orbs' templates.
class DeckManager::DeckManagerSaveData : public RunSaveData {
public:
    static constexpr const char* KEY = "DeckManager";

    static void Describe(Fields<DeckManagerSaveData>& fields);
    std::string Name() const override { return KEY; }
    /// A deck of which no orb is known any more cannot fight a battle.
    bool CanBeRestored() const override;

    std::vector<std::string> PrefabNames;
    std::vector<std::string> StartingOrbs;
    Nubbin::ClassSystem::Class Class{};
};
