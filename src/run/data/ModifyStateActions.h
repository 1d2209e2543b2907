#pragma once

#include "run/relics/Relic.h"

class DeckManager;
class FloatVariable;
class SceneObject;

/// A change to the run, written as data.
class ModifyStateAction : public Asset {
public:
    enum class ActionType {
        CHANGE_STAT = 0,
        ADD_BALL = 1,
        REMOVE_BALL = 2,
        UPGRADE_BALL = 3,
        OFFER_ORB = 4,
        ADD_RELIC = 5
    };

    virtual ActionType GetActionType() const = 0;
    /// An action that the deck cannot carry out logs a warning.
    virtual void Execute(DeckManager& deck) const;
};

/// Adds to a shared number.
class ChangeStatAction : public ModifyStateAction {
public:
    static void Describe(Fields<ChangeStatAction>& fields);
    ActionType GetActionType() const override { return ActionType::CHANGE_STAT; }
    void Execute(DeckManager& deck) const override;

    Ref<FloatVariable> variableToAffect;
    float amount = 0;
};

/// Adds an orb to the deck.
class AddBallAction : public ModifyStateAction {
public:
    static void Describe(Fields<AddBallAction>& fields);
    ActionType GetActionType() const override { return ActionType::ADD_BALL; }
    void Execute(DeckManager& deck) const override;

    Ref<SceneObject> ballToAdd;
};

/// Takes a named or a random orb from the deck.
class RemoveOrbAction : public ModifyStateAction {
public:
    static void Describe(Fields<RemoveOrbAction>& fields);
    ActionType GetActionType() const override { return ActionType::REMOVE_BALL; }
    void Execute(DeckManager& deck) const override;

    bool random = true;
    Ref<SceneObject> orbToRemove;
};

/// Upgrades a named orb, or else a random one.
class UpgradeBallAction : public ModifyStateAction {
public:
    static void Describe(Fields<UpgradeBallAction>& fields);
    ActionType GetActionType() const override { return ActionType::UPGRADE_BALL; }
    void Execute(DeckManager& deck) const override;

    Ref<SceneObject> BallToUpgrade;
};

/// Gives up one orb to upgrade another.
class OfferOrbAction : public ModifyStateAction {
public:
    static void Describe(Fields<OfferOrbAction>& fields);
    ActionType GetActionType() const override { return ActionType::OFFER_ORB; }
    void Execute(DeckManager& deck) const override;

    Ref<SceneObject> orbToRemove;
    Ref<SceneObject> orbToUpgrade;
};

/// Names a relic to gain. The executor knows only the deck, and passes over it with a warning.
class AddRelic : public ModifyStateAction {
public:
    static void Describe(Fields<AddRelic>& fields);
    ActionType GetActionType() const override { return ActionType::ADD_RELIC; }

    Ref<Relics::Relic> relic;
    Relics::RelicRarity rarity = Relics::RelicRarity::NONE;
};

/// Carries out actions in order.
class ActionExecutor : public Asset {
public:
    static void Describe(Fields<ActionExecutor>& fields);

    void ExecuteActions(const std::vector<Ref<ModifyStateAction>>& actions) const;

    Ref<DeckManager> deckManager;
};
