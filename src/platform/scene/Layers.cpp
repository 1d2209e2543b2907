/*
 * Turns layer names from the setting `layers` into numbers and gathers them into a 32-bit mask.
 */
#include "platform/scene/Layers.h"

#include <cctype>

#include "platform/content/Content.h"

int Layers::Find(std::string_view name) {
    const Node& number = Content::Setting("layers")[name];
    if (!number) throw ContentError(fmt::format("there is no layer \"{}\"", name));
    return number.Int();
}

int Layers::Read(const Node& node) {
    // The first character decides: "12" is taken as a number, while "-1" is looked up as a name.
    const bool isNumber = std::isdigit(static_cast<unsigned char>(node.Text()[0])) != 0;
    const Node& number = isNumber ? node : Content::Setting("layers")[node.Text()];
    if (!number || number.Int() < 0 || number.Int() >= COUNT) {
        node.Fail(fmt::format("expected a layer's name or a number below {}, not \"{}\"", COUNT, node.Text()));
    }
    return number.Int();
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const auto name : names) mask = mask.With(Layers::Find(name));
    return mask;
}

void LayerMask::Load(const Node& node, const LoadContext&) {
    // Loading replaces the old set: layers 0 and 3 give 1 | 8 = 9.
    bits = 0;
    for (const Node& item : node.Items()) *this = With(Layers::Read(item));
}
