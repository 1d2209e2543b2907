#pragma once

#include <array>

#include "platform/scene/Component.h"

class Sprite;

/// The level's number in the hub of the difficulty wheel, in drawn digits.
class DedoruzurNumberDisplayManager : public Component {
public:
    static void Describe(Fields<DedoruzurNumberDisplayManager>& fields);

    void UpdateDisplay(int level);

    /// The tens and the units.
    Ref<SceneObject> DigitOne, DigitTwo;
    std::array<Ref<Sprite>, 10> NumberSprites;
};
