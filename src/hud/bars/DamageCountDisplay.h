#pragma once

#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

class Canvas;
class FloatingText;
class ObjectPool;
class Text;

/// The numbers that jump from the pegs. They come from a fixed pool, and are dropped when it is empty.
class DamageCountDisplay : public Component {
public:
    static void Describe(Fields<DamageCountDisplay>& fields);

    /// None when the pool is empty.
    Ref<FloatingText> CreateText(std::string textOrLocKey, Vec2 position, Color color, bool localize = false);
    void DisplayDamage(float damage, Vec2 position);
    void DisplayHeal(float amount, Vec2 position);
    void DisplayCritText(int critCount, Vec2 position, bool allowMulticrit);

    float textFullOpacityTime = 0.25f;
    Color critTextColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    Color healTextColor{0, 1, 0, 1};

private:
    void OnActivated() override;
    static void TakeOverFromPrevious(Ref<Text> text);

    /// The depth of the next number.
    static inline float& runningZOffset = ClassWide(0.0f);
    static inline Ref<Text> _previous;

    Ref<Canvas> _uiCanvas;
    Ref<ObjectPool> _damageLabelPool;
};
