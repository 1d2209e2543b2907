/*
 * Keeps the list of touching pairs and turns its changes into calls on listeners. `Hold` starts or
 * renews a touch, `EndIf` removes touches and queues their endings, and `AnnounceStep` tells both
 * to the two sides. Listeners run in the middle of this and may change the list, so no pointer
 * into it is used after one has been called. Ids rise along the list, and the walk in
 * `AnnounceStep` depends on that.
 */
#include "platform/physics/Touches.h"

#include "platform/core/Guard.h"
#include "platform/physics/Body.h"

namespace {

enum class Phase { BEGAN, HELD, ENDED };

// `side` is the index into `sides` in `Announce`, so that a listener gets the collision as its own
// collider sees it.
struct Hearer {
    Ref<ContactListener> listener;
    int rank;
    int side;
};

void AddHearers(const Collider& collider, int side, std::vector<Hearer>& hearers) {
    const auto addFrom = [&](const SceneObject& object) {
        if (object.IsDestroyed()) return;
        for (const auto& listener : object.GetAll<ContactListener>()) {
            hearers.push_back({listener, listener->ContactRank(), side});
        }
    };
    addFrom(collider.Object());
    const auto body = collider.AttachedBody();
    // Without the second test, a collider on the body's own object would have its listeners called
    // twice.
    if (body && &body->Object() != &collider.Object()) addFrom(body->Object());
}

void Tell(ContactListener& listener, Phase phase, bool isTrigger, const Collision& collision) {
    switch (phase) {
        case Phase::BEGAN:
            return isTrigger ? listener.OnTriggerEntered(collision.other) : listener.OnCollisionBegan(collision);
        case Phase::HELD:
            return isTrigger ? listener.OnTriggerHeld(collision.other) : listener.OnCollisionHeld(collision);
        case Phase::ENDED:
            return isTrigger ? listener.OnTriggerLeft(collision.other) : listener.OnCollisionEnded(collision);
    }
}

/// Who hears is settled beforehand, so that both sides hear whatever the first one does.
void Announce(Collider& a, Collider& b, Phase phase, bool isTrigger, const std::vector<ContactPoint>& points) {
    std::vector<Hearer> hearers;
    AddHearers(a, 0, hearers);
    AddHearers(b, 1, hearers);
    if (hearers.empty()) return;
    // Lower ranks hear first. Equal ranks keep the order of gathering: side `a` before `b`, and a
    // collider's object before its body's.
    std::ranges::stable_sort(hearers, {}, &Hearer::rank);

    // Each side has its own copy of the points, for `b` sees the normals reversed: (0, 1) for `a`
    // is (0, -1) for `b`.
    Collision sides[] = {{a, b, points}, {b, a, points}};
    for (ContactPoint& point : sides[1].points) point.normal = -point.normal;
    for (const Hearer& hearer : hearers) {
        Guard(hearer.listener.Target(), [&] { Tell(*hearer.listener, phase, isTrigger, sides[hearer.side]); });
    }
}

}  // namespace

Touch* Touches::Find(const Footprint& a, const Footprint& b) {
    const auto found =
        std::ranges::find_if(_touches, [&](const Touch& touch) { return touch.Involves(a) && touch.Involves(b); });
    return found == _touches.end() ? nullptr : &*found;
}

// The reference points into the vector, so it holds only until a touch is added or removed. New
// touches go to the back with the next id, which keeps the list sorted.
Touch& Touches::Hold(Footprint& a, Footprint& b) {
    Touch* touch = Find(a, b);
    if (!touch) {
        touch = &_touches.emplace_back();
        touch->a = &a;
        touch->b = &b;
        touch->id = _nextId++;
        touch->isTrigger = a.isTrigger || b.isTrigger;
    }
    touch->isHeld = true;
    return *touch;
}

// `isOver` runs while the list is being compacted, so it must not change the list itself. The
// queue takes references to the colliders, because the footprints may be gone when the ending is
// told.
void Touches::EndIf(const std::function<bool(const Touch&)>& isOver) {
    std::erase_if(_touches, [&](const Touch& touch) {
        if (!isOver(touch)) return false;
        if (touch.isAnnounced) _endings.push_back({touch.a->collider, touch.b->collider, touch.isTrigger});
        return true;
    });
}

void Touches::AnnounceStep(const std::function<void()>& settle) {
    const auto endLapsed = [this] {
        // An unannounced touch that has already lapsed stays for now: the loop tells its
        // beginning, and the last sweep its end.
        EndIf([](const Touch& touch) { return touch.isAnnounced && !touch.isHeld; });
        AnnounceEndings();
    };
    endLapsed();

    // Listeners may end any touch, so the next is found by its id; ids rise along the list.
    for (unsigned nextId = 0;;) {
        settle();
        // If touches 3, 5 and 9 exist and a listener to 3 ends 5, the search for 4 finds 9.
        // Touches added meanwhile have higher ids and are still reached in this loop.
        const auto touch = std::ranges::lower_bound(_touches, nextId, {}, &Touch::id);
        if (touch == _touches.end()) break;
        nextId = touch->id + 1;
        // The flag is set before the listeners run, so a touch that they end at once still owes
        // its ending.
        const Phase phase = std::exchange(touch->isAnnounced, true) ? Phase::HELD : Phase::BEGAN;
        Announce(*touch->a->collider, *touch->b->collider, phase, touch->isTrigger, touch->points);
    }
    endLapsed();
}

void Touches::AnnounceEndings() {
    while (!_endings.empty()) {
        // The queue is emptied before the calls, because listeners may add endings to it; the
        // outer loop then takes those. If either collider is gone, neither side hears.
        for (const Ending& ending : std::exchange(_endings, {})) {
            if (ending.a && ending.b) Announce(*ending.a, *ending.b, Phase::ENDED, ending.isTrigger, {});
        }
    }
}
