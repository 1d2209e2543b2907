#pragma once

#include "platform/scene/Component.h"
#include "platform/text/Strings.h"

class Text;

/// The plate that says whose turn it is.
class TurnLabel : public Component {
public:
    /// How the plate reads during one part of the turn.
    struct Caption {
        static void Describe(Fields<Caption>& fields);

        Term term;
        Color color;
    };

    static void Describe(Fields<TurnLabel>& fields);

private:
    void OnLateUpdate() override;
    /// Null between two parts of the turn, when the last caption stays.
    const Caption* CaptionNow() const;

    Ref<Text> _label;
    Caption _aiming, _attacking, _enemies, _reloading, _over, _navigating;
    const Caption* _shown = nullptr;
};
