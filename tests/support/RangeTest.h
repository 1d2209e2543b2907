#pragma once

#include "board/pegs/Peg.h"
#include "playtest/players/BoardRange.h"
#include "support/GameTest.h"

/// The fixture of tests that shoot orbs at a small board of their own.
class RangeTest : public GameTest {
protected:
    static constexpr Vec2 DOWN{0, -1};

    /// Sets up a board with these children, and gives its pegs in tree order.
    std::vector<Ref<Peg>> Lay(std::string_view children) {
        range.SetUp(Define(fmt::format("children: {{ {} }}", children)));
        return Pegs();
    }

    Ref<SceneObject> OrbWith(std::string_view components, std::string_view layer = "PachinkoBall") {
        return Define(fmt::format("base: BaseOrb, layer: {}, components: {{ {} }}", layer, components));
    }

    std::vector<Ref<Peg>> Pegs() const { return range.Board().GetAllInChildren<Peg>(); }

    BoardRange range{*this};

private:
    Ref<SceneObject> Define(std::string_view fields) {
        const std::string name = fmt::format("Custom{}", ++_defined);
        AddContent(fmt::format("templates: {{ {}: {{ {} }} }}", name, fields));
        return Content::GetTemplate(name);
    }

    int _defined = 0;
};
