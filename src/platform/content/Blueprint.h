#pragma once

#include "platform/content/TypeInfo.h"
#include "platform/core/Math.h"

/// An authored object with its bases and overrides worked in, ready to be built.
struct Blueprint {
    struct Part {
        const TypeInfo* type;
        /// What follows '#' in the key, which tells components of one type apart.
        std::string suffix;
        Node fields;
    };
    using FindBase = std::function<const Blueprint&(const Node& name)>;

    /// Lays an object's entry over what this blueprint holds so far.
    void Apply(const Node& entry, const FindBase& findBase);
    void ApplyChildren(const Node& entries, const FindBase& findBase);

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    Vec3 position{0, 0, 0};
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    /// For an entry that stands for many objects, where each one goes.
    std::vector<Vec2> copies;
    std::vector<Part> components;
    std::vector<Blueprint> children;

private:
    void ApplyKey(const Node::Entry& entry);
    void ApplyComponent(std::string_view key, const Node& fields);
    void ApplyChild(std::string_view path, const Node& entry, const FindBase& findBase);
};
