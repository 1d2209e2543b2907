#pragma once

#include <map>

#include "platform/conversation/Conversation.h"

struct TypeInfo;

/// Flattens the nested script of a conversation into steps and jumps, and throws a `ContentError` at its first fault.
class ScriptCompiler {
public:
    ScriptCompiler(const Node& hostType, std::span<const Ref<Asset>> hookAssets);

    std::vector<Conversation::Step> Compile(const Node& passages);

private:
    using Place = Conversation::Place;

    void AddSteps(const Node& steps);
    void AddStep(const Node& step);
    void AddConditional(const Node& step);
    void AddAnswers(const Node& answers);
    void AddRandom(const Node& branches);
    void AddHook(const Node& method, const Node& arguments);
    void AddGoto(const Node& passage);
    /// Adds branches that all rejoin after the last, and gives the place where each starts.
    std::vector<Place> AddBranches(std::span<const Node> branches);

    Place Add(Conversation::Step step);
    Place NextPlace() const { return _steps.size(); }
    void Aim(Place jump, Place target);

    const TypeInfo* _host = nullptr;
    std::span<const Ref<Asset>> _hookAssets;
    std::vector<Conversation::Step> _steps;
    /// The jumps to passages, aimed once all of those have a place.
    std::map<Place, Node> _gotos;
};
