#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

class Node;
struct LoadContext;

/// The 32 physics layers, named by the setting `layers`.
namespace Layers {
inline constexpr int COUNT = 32;
/// An unknown name is a content error.
int Find(std::string_view name);
/// Reads a layer's name or number.
int Read(const Node& node);
}  // namespace Layers

/// A set of layers; in content, a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    constexpr LayerMask With(int layer) const { return {bits | 1U << layer}; }
    constexpr bool Has(int layer) const { return (bits >> layer & 1U) != 0; }
    void Load(const Node& node, const LoadContext& context);
};
