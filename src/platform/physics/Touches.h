#pragma once

#include <functional>
#include <vector>

#include "platform/physics/ContactListener.h"
#include "platform/physics/Footprint.h"

/// Two colliders in contact.
struct Touch {
    bool Involves(const Footprint& footprint) const { return a == &footprint || b == &footprint; }

    Footprint* a = nullptr;
    Footprint* b = nullptr;
    unsigned id = 0;
    bool isTrigger = false;
    /// False for one that did not last through the present step.
    bool isHeld = true;
    bool isAnnounced = false;
    /// As `a` sees them, in the present step.
    std::vector<ContactPoint> points;
};

/// The contacts of one world, and the notices that they owe.
class Touches {
public:
    std::vector<Touch>& All() { return _touches; }
    Touch* Find(const Footprint& a, const Footprint& b);
    /// Marks the pair as touching, and begins a touch if there is none.
    Touch& Hold(Footprint& a, Footprint& b);
    /// A touch that was never announced ends unheard.
    void EndIf(const std::function<bool(const Touch&)>& isOver);

    /// Tells what ended, began and went on in a step. `settle` takes in what a listener changed, which may end touches.
    void AnnounceStep(const std::function<void()>& settle);
    void AnnounceEndings();

private:
    struct Ending {
        Ref<Collider> a;
        Ref<Collider> b;
        bool isTrigger;
    };

    std::vector<Touch> _touches;
    std::vector<Ending> _endings;
    unsigned _nextId = 0;
};
