#pragma once

#include "hud/bars/EasingBar.h"

/// A bar that is a sprite, scaled along x.
class UpdateBar : public EasingBar {
public:
    static void Describe(Fields<UpdateBar>& fields);

private:
    void OnCreated() override { _initialScale = Object().LocalScale().x; }
    Color& FillColor() override;
    void Show(float percent) override;

    float _initialScale = 1;
};
