/*
 * Converts between nodes and plain values: numbers, texts, vectors, colours and enumerators. The
 * `LoadPlain` overloads read through the node's typed accessors, so a mismatch fails with the
 * node's place, and the `StorePlain` overloads write forms that their counterparts read back.
 * Vectors and colours share the list helpers, and a colour may also be a text that is looked up in
 * the palette.
 */
#include "platform/content/Values.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/content/Content.h"

namespace Values {

namespace {

/// Reads a list of `fewest` or more numbers into the first of `numbers`; the others stay.
void LoadNumbers(std::initializer_list<float*> numbers, std::size_t fewest, const Node& node) {
    const auto items = node.Items();
    // Nothing counts as an empty list, so it is refused here as too short.
    if (items.size() < fewest || items.size() > numbers.size()) {
        node.Fail(fmt::format("expected a list of {} to {} numbers", fewest, numbers.size()));
    }
    for (std::size_t i = 0; i < items.size(); ++i) *numbers.begin()[i] = items[i].Float();
}

Node StoreNumbers(std::initializer_list<float> numbers) {
    std::vector<Node> items;
    for (const float number : numbers) items.push_back(StorePlain(number));
    return Node::List(std::move(items));
}

std::optional<Color> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a character that is no hex digit. Eight digits at most always
    // fit into 32 bits, so overflow needs no check.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Without an alpha the colour is opaque: "#ff8000" becomes ff8000ff, which gives red 1, green
    // 128 / 255, blue 0 and alpha 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void LoadPlain(bool& value, const Node& node) { value = node.Bool(); }
void LoadPlain(int& value, const Node& node) { value = node.Int(); }
void LoadPlain(std::int64_t& value, const Node& node) { value = node.Int64(); }
void LoadPlain(float& value, const Node& node) { value = node.Float(); }
void LoadPlain(std::string& value, const Node& node) { value = node.Text(); }
void LoadPlain(Node& value, const Node& node) { value = node; }

void LoadPlain(Vec2& value, const Node& node) {
    if (node.IsScalar()) {
        // A single number fills both components: 2 means (2, 2).
        value = Vec2(node.Float());
    } else {
        LoadNumbers({&value.x, &value.y}, 2, node);
    }
}

void LoadPlain(Vec3& value, const Node& node) {
    if (node.IsScalar()) {
        value = Vec3(node.Float());
    } else {
        // Two numbers are enough; z then keeps the value it had before loading.
        LoadNumbers({&value.x, &value.y, &value.z}, 2, node);
    }
}

void LoadPlain(Color& value, const Node& node) {
    // Set first, so that a list of three numbers keeps the alpha of `WHITE`.
    value = Color::WHITE;
    if (node.IsList()) return LoadNumbers({&value.r, &value.g, &value.b, &value.a}, 3, node);

    const std::string_view text = node.Text();
    // A text may carry an alpha after a space: "red 0.5" looks up "red" and sets alpha to 0.5,
    // overriding one given in the hex digits.
    const std::size_t space = text.find(' ');
    const std::string_view name = text.substr(0, space);
    const Node& inPalette = Content::Setting("palette")[name];
    // The palette comes before hex. Its entries must be hex themselves, since they are not looked
    // up again and may carry no alpha after a space.
    const auto color = ParseHex(inPalette ? std::string_view(inPalette.Text()) : name);
    if (!color) node.Fail(fmt::format("expected a colour of the palette or \"#rrggbb\", not \"{}\"", text));
    value = *color;
    // Wrapping the rest in a node of the same origin gives a malformed alpha an error with file
    // and line.
    if (space != std::string_view::npos)
        value.a = Node::Scalar(std::string(text.substr(space + 1)), node.Origin()).Float();
}

Node StorePlain(bool value) { return Node::Scalar(value ? "true" : "false"); }
Node StorePlain(int value) { return Node::Scalar(fmt::to_string(value)); }
Node StorePlain(std::int64_t value) { return Node::Scalar(fmt::to_string(value)); }
// fmt writes the shortest digits that read back as the same float, so saving and loading do not
// drift.
Node StorePlain(float value) { return Node::Scalar(fmt::to_string(value)); }
Node StorePlain(const std::string& value) { return Node::Scalar(value); }
Node StorePlain(Vec2 value) { return StoreNumbers({value.x, value.y}); }
Node StorePlain(Vec3 value) { return StoreNumbers({value.x, value.y, value.z}); }
Node StorePlain(Color value) { return StoreNumbers({value.r, value.g, value.b, value.a}); }
Node StorePlain(const Node& value) { return value; }

int LoadEnum(const Node& node, std::span<const Enumerator> enumerators) {
    if (node.IsList()) {
        int flags = 0;
        // Listed names combine as bits: values 1 and 4 give 5. An empty list gives 0.
        for (const Node& item : node.Items()) flags |= LoadEnum(item, enumerators);
        return flags;
    }
    const std::string_view text = node.Text();
    // A text that begins with a digit or a minus is taken as the number itself and is not checked
    // against the enumerators, so combined flags can be read back from one number.
    if (text.find_first_of("-0123456789") == 0) return node.Int();
    const auto found = std::ranges::find(enumerators, text, &Enumerator::name);
    if (found != enumerators.end()) return found->value;

    std::vector<std::string_view> names;
    for (const Enumerator& enumerator : enumerators) names.push_back(enumerator.name);
    node.Fail(fmt::format("expected one of {}, not \"{}\"", fmt::join(names, ", "), text));
}

void ThrowNotStorable(const std::type_info& type) {
    // This is no `ContentError`: the cause is the type of a field, not the content being read.
    throw std::logic_error(fmt::format("a {} cannot be stored", Types::NameOf(type)));
}

}  // namespace Values
