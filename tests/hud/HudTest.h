#pragma once

#include "platform/render/Camera.h"
#include "platform/text/Text.h"
#include "playtest/players/Hands.h"
#include "support/BattleTest.h"
#include "support/RunInterface.h"

/// A battle with the whole interface of a run around it.
class HudTest : public BattleTest {
protected:
    HudTest() { PlaceRunInterface(*this); }

    /// By the name of an active object, and a path below it.
    static Ref<SceneObject> Widget(std::string_view name, std::string_view path = {}) {
        const Ref<SceneObject> object = Scenes::FindNamed(name);
        return path.empty() ? object : object->FindChild(path);
    }
    static std::string TextOf(std::string_view name, std::string_view path = {}) {
        return Widget(name, path)->Get<Text>()->GetText();
    }
    static Vec2 OnScreen(const SceneObject& object) { return Camera::Main()->WorldToScreen(object.Position()); }
};
