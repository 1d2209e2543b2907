#pragma once

#include "platform/scene/Component.h"

/// Fades its canvas group away once the fight is decided, when what it shows no longer counts.
class HiddenAfterBattle : public Component {
public:
    static void Describe(Fields<HiddenAfterBattle>& fields);

private:
    void OnLateUpdate() override;
    bool IsWanted() const;

    /// Comes back for the shot that picks the next room.
    bool _returnsForNavigation = false;
};
