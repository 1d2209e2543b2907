#include "board/prediction/BoardCopy.h"

#include "board/pegs/PegActivators.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/FeedbackPlayer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

using Battle::PegBehaviour::IDummiablePegTypeChanger;
using Battle::PegBehaviour::NonDummyPegboardBehaviour;

namespace {

/// What one type of part is to the copy.
struct PartKind {
    bool ornament = false;
    bool collider = false;
    bool triggerActivator = false;
    bool colliderActivator = false;
    bool leftOut = false;
    bool dummiable = false;
    bool builder = false;
    bool updateable = false;
};

/// Tells what the parts of a board are to its copy. It asks once for each type: a board has tens of thousands of
/// parts, and a cast to an interface is dear.
class Census {
public:
    const PartKind& Of(const Component& part) {
        const auto [kind, isNew] = _byType.try_emplace(&typeid(part));
        if (isNew) {
            kind->second = {
                .ornament = IsAny<Renderer, Graphic, Animator, AudioSource, FeedbackPlayer>(part),
                .collider = IsAny<Collider>(part),
                .triggerActivator = IsAny<Battle::PegBehaviour::PegTriggerActivator>(part),
                .colliderActivator = IsAny<PegColliderActivator>(part),
                .leftOut = IsAny<Battle::Pachinko::Obstacles::DisableFromPrediction>(part),
                .dummiable = IsAny<IDummiable>(part),
                .builder = IsAny<NonDummyPegboardBehaviour>(part),
                .updateable = IsAny<IUpdateableBySimulation>(part),
            };
        }
        return kind->second;
    }

    /// The pegs of a copy never pop or come back, so a peg's further collider that is off now stays off.
    bool IsNeedless(const SceneObject& object) {
        const Collider* collider = nullptr;
        bool triggerActivator = false;
        bool colliderActivator = false;
        bool leftOut = false;
        object.ForEachComponent([&](const Component& part) {
            const PartKind& kind = Of(part);
            if (kind.collider && !collider) collider = static_cast<const Collider*>(&part);
            triggerActivator |= kind.triggerActivator;
            colliderActivator |= kind.colliderActivator;
            leftOut |= kind.leftOut;
        });
        if (collider && !collider->IsEnabled() && (collider->IsTrigger() ? triggerActivator : colliderActivator))
            return true;
        return leftOut;
    }

private:
    template <class... Types>
    static bool IsAny(const Component& part) {
        return (dynamic_cast<const Types*>(&part) || ...);
    }

    std::unordered_map<const std::type_info*, PartKind> _byType;
};

/// Leaves out of the copy what it does without. Meanwhile it finds the live pieces that the copy pairs up with, so
/// that the live board is gone through only once.
class Survey {
public:
    Survey(Census& census, std::vector<Ref<IDummiable>>* live) : _census(census), _live(live) {}

    bool operator()(const Entity& part) {
        if (typeid(part) == typeid(SceneObject)) return _census.IsNeedless(static_cast<const SceneObject&>(part));
        const auto& component = static_cast<const Component&>(part);
        const PartKind& kind = _census.Of(component);
        if (kind.dummiable && _live && component.Object().IsActive()) Found(const_cast<Component&>(component));
        return kind.ornament;
    }

private:
    /// Fields are copied once every part has been seen, so the copy gets the fresh id.
    void Found(Component& component) {
        const Ref<IDummiable> piece(dynamic_cast<IDummiable*>(&component));
        if (const auto typeChanger = piece.As<IDummiablePegTypeChanger>()) typeChanger->GenerateId();
        _live->push_back(piece);
    }

    Census& _census;
    std::vector<Ref<IDummiable>>* _live;
};

/// The parts of a fresh copy that the prediction deals with, in tree order.
struct CopiedParts {
    std::vector<Ref<NonDummyPegboardBehaviour>> builders;
    std::vector<Ref<IUpdateableBySimulation>> updateables;
    std::vector<Ref<IDummiable>> pieces;
};

/// Builders are found on inactive objects too, the rest on active ones only.
void Gather(Census& census, SceneObject& object, bool active, CopiedParts& parts) {
    active = active && object.IsActiveSelf();
    object.ForEachComponent([&](Component& part) {
        const PartKind& kind = census.Of(part);
        if (kind.builder) parts.builders.emplace_back(static_cast<NonDummyPegboardBehaviour*>(&part));
        if (!active) return;
        if (kind.updateable) parts.updateables.emplace_back(dynamic_cast<IUpdateableBySimulation*>(&part));
        if (kind.dummiable) parts.pieces.emplace_back(dynamic_cast<IDummiable*>(&part));
    });
    object.ForEachChild([&](SceneObject& child) { Gather(census, child, active, parts); });
}

}  // namespace

Ref<SceneObject> BoardCopy::CloneUnseen(Ref<SceneObject> original, Ref<Scene> scene) {
    Census census;
    return Instantiate(original, {.scene = scene, .omit = Survey(census, nullptr)});
}

void BoardCopy::CopyChildren(Ref<SceneObject> layout, Ref<Scene> scene) {
    Discard();
    Census census;
    Pieces live;
    const auto prepare = [&](SceneObject& copy) {
        CopiedParts parts;
        Gather(census, copy, true, parts);
        for (const auto& builder : parts.builders) builder->isDummy = true;
        _updateableSceneObjs = std::move(parts.updateables);
        if (!live.empty()) PairAll(live, parts.pieces);
    };
    _dummyPegs = Instantiate(layout, {.scene = scene, .omit = Survey(census, &live), .prepare = prepare});
}

void BoardCopy::PairAll(const Pieces& live, const Pieces& copies) {
    _pegTypeChangers = PairUp<IDummiablePegTypeChanger>(live, copies, "Did not find parent long peg in original set");
    _movingPegs =
        PairUp<IDummiableMovingPeg>(live, copies, "Did not find parent game object for parametrized animation");
    _collisionTogglePegs = PairUp<IDummiableCollisionTogglePeg>(
        live, copies, "Did not find parent game object for parametrized animation - Collision Toggles");
    _layerChangers = PairUp<IDummiableLayerChanger>(live, copies, {});
}

template <class Kind>
std::vector<BoardCopy::Pair<Kind>> BoardCopy::PairUp(const Pieces& live, const Pieces& copies,
                                                     std::string_view unmatchedWarning) {
    // Pieces that have not had their first run share the empty id, and pair up in order.
    std::multimap<std::string_view, Ref<Kind>> unpaired;
    for (const auto& piece : live) {
        if (const auto ofKind = piece.As<Kind>()) unpaired.emplace(piece->GetId(), ofKind);
    }

    std::vector<Pair<Kind>> pairs;
    for (const auto& piece : copies) {
        const auto copy = piece.As<Kind>();
        if (!copy) continue;
        const auto match = unpaired.lower_bound(copy->GetId());
        if (match == unpaired.end() || match->first != copy->GetId()) {
            if (!unmatchedWarning.empty()) Log::Warning("{}", unmatchedWarning);
            continue;
        }
        copy->SetDummyStatus(true);
        pairs.push_back({match->second, copy});
        unpaired.erase(match);
    }
    return pairs;
}

void BoardCopy::Discard() {
    if (_dummyPegs) _dummyPegs->Destroy();
    *this = {};
}

void BoardCopy::UpdatePredictionPegs() const {
    for (const auto& [live, copy] : _pegTypeChangers) {
        if (live && copy) copy->SetPegType(live->GetPegType());
    }
    for (const auto& [live, copy] : _movingPegs) {
        if (!live || !copy) continue;
        copy->SetPosition(live->GetPosition());
        copy->SetScale(live->GetScale());
    }
    for (const auto& [live, copy] : _collisionTogglePegs) {
        if (live && copy) copy->SetCollisionEnabled(live->GetCollisionEnabled());
    }
    for (const auto& [live, copy] : _layerChangers) {
        if (live && copy) copy->SetLayer(live->GetLayer());
    }
}
