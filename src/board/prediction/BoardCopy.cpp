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

/// The pegs of a copy never pop or come back, so a peg's further collider that is off now stays off.
bool IsNeedless(const SceneObject& object) {
    const auto collider = object.Get<Collider>();
    if (collider && !collider->IsEnabled()) {
        if (collider->IsTrigger() ? object.Has<Battle::PegBehaviour::PegTriggerActivator>()
                                  : object.Has<PegColliderActivator>())
            return true;
    }
    return object.Has<Battle::Pachinko::Obstacles::DisableFromPrediction>();
}

/// Tells the parts of a board that its copy does without. It asks once for each type, since a board has thousands of
/// parts.
class Ornaments {
public:
    bool operator()(const Entity& part) {
        if (typeid(part) == typeid(SceneObject)) return IsNeedless(static_cast<const SceneObject&>(part));
        const auto [verdict, isNew] = _byType.try_emplace(&typeid(part));
        if (isNew) verdict->second = IsAny<Renderer, Graphic, Animator, AudioSource, FeedbackPlayer>(part);
        return verdict->second;
    }

private:
    template <class... Types>
    static bool IsAny(const Entity& part) {
        return (dynamic_cast<const Types*>(&part) || ...);
    }

    std::unordered_map<const std::type_info*, bool> _byType;
};

}  // namespace

Ref<SceneObject> BoardCopy::CloneUnseen(Ref<SceneObject> original, Ref<Scene> scene,
                                        std::function<void(SceneObject&)> prepare) {
    return Instantiate(original, {.scene = scene, .omit = Ornaments(), .prepare = std::move(prepare)});
}

void BoardCopy::CopyChildren(Ref<SceneObject> layout, Ref<Scene> scene) {
    Discard();
    const Pieces live = layout->GetAllInChildren<IDummiable>();
    for (const auto& piece : live) {
        if (const auto typeChanger = piece.As<IDummiablePegTypeChanger>()) typeChanger->GenerateId();
    }
    _dummyPegs = CloneUnseen(layout, scene, [&](SceneObject& copy) { Prepare(copy, live); });
}

void BoardCopy::Prepare(SceneObject& copy, const Pieces& live) {
    for (const auto& builder : copy.GetAllInChildren<NonDummyPegboardBehaviour>(Search::INCLUDE_INACTIVE))
        builder->isDummy = true;
    _updateableSceneObjs = copy.GetAllInChildren<IUpdateableBySimulation>();
    if (live.empty()) return;

    const Pieces copies = copy.GetAllInChildren<IDummiable>();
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
