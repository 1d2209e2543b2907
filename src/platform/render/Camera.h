#pragma once

#include "platform/scene/Component.h"

class Painter;

/// The view on the world, centred on its object.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The first active camera, in the active scene before the kept objects; none when there is none.
    static Ref<Camera> Main();

    /// Half the height that shows. This is `size`, or more on a screen narrower than 4:3, which keeps the 4:3 width.
    float OrthographicSize() const;
    /// The screen's width over its height.
    float Aspect() const;
    /// The part of the world that shows.
    Bounds View() const;
    float PixelsPerUnit() const;

    /// Screen positions are pixels from the bottom left.
    Vec2 ScreenToWorld(Vec2 position) const;
    Vec2 WorldToScreen(Vec2 position) const;

    float size = 12;
    Color backgroundColor{0.078f, 0.067f, 0.122f, 1};

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

/// Tints the edges of the world's picture. It sits on the main camera, and lies under interfaces in screen space.
class Vignette : public Component {
public:
    static void Describe(Fields<Vignette>& fields);

    void Draw(Painter& painter) const;

    /// 0 shows nothing; at 1 it reaches the middle.
    float intensity = 0;
    Color color{0.525f, 0.129f, 0.235f, 1};
};
