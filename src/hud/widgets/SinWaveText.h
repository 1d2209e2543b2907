#pragma once

#include "platform/scene/Component.h"

class Text;
class Tween;

namespace NubbinUI {

/// Sends a wave through the letters of a label.
class SinWaveText : public Component {
public:
    static void Describe(Fields<SinWaveText>& fields);

    /// How far each letter travels, in the text's units.
    Vec3 sinBounds{0, 1, 0};
    float moveTime = 0.5f;
    float charDelay = 0.25f;

    void Restart();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { StopWave(); }

    Routine StartLetters();
    void StopWave();

    Ref<Text> _text;
    Ref<RunningRoutine> _starter;
    std::vector<Ref<Tween>> _sequences;
};

}  // namespace NubbinUI
