#pragma once

#include "platform/scene/Component.h"

class Image;

namespace NubbinUI {

/// A black sheet over the screen that fades in and out.
class FadeCurtain : public Component {
public:
    static void Describe(Fields<FadeCurtain>& fields);

    void FadeIn(float alpha);
    /// Leaves a disabled image disabled.
    void FadeInAndLoadScene(const std::string& scene);
    void FadeOut();
    void FadeOutAndDisableObj();
    void DisableImage();

private:
    void OnActivated() override;

    Ref<Image> _fadeImg;
};

}  // namespace NubbinUI

/// Covers a new scene and clears away.
class FadeInAndHide : public Component {
public:
    static void Describe(Fields<FadeInAndHide>& fields);

    float fadeTime = 0.5f;

private:
    void OnFirstRun() override;
};

/// Fades its canvas group in each time it appears.
class CanvasFadeIn : public Component {
public:
    static void Describe(Fields<CanvasFadeIn>& fields);

    float fadeTime = 0.7f;

private:
    void OnActivated() override;
};
