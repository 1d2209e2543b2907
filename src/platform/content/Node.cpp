/*
 * Holds a tree of content as shared, immutable data and answers typed questions about it. A node
 * is a pointer to const data, so copying one copies no text or children, and `MergedWith` and
 * `Without` build new maps around the old values. The typed accessors check the kind first and
 * report a mismatch through `FailExpecting`, which words the message and hands it to `Fail`; that
 * adds the place where the node was written and throws. A null pointer stands for nothing without
 * a place.
 */
#include "platform/content/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <variant>

struct Node::Data {
    std::variant<std::monostate, std::string, std::vector<Node>, std::vector<Entry>> value;
    Source source;
};

namespace {

// `operator[]` returns a reference, so an absent key needs a node that outlives the call.
const Node NOTHING;

template <class Number>
bool ParseNumber(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12" parses, while "12px", " 12", "+12" and an empty text do
    // not. A number too large for the type comes back as an error, not clipped.
    return error == std::errc() && stop == end;
}

}  // namespace

Node::Node(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

Node Node::Nothing(Source source) { return Node(Data{{}, source}); }
Node Node::Scalar(std::string text, Source source) { return Node(Data{std::move(text), source}); }
Node Node::List(std::vector<Node> items, Source source) { return Node(Data{std::move(items), source}); }
Node Node::Map(std::vector<Entry> entries, Source source) { return Node(Data{std::move(entries), source}); }

bool Node::IsNothing() const { return !_data || std::holds_alternative<std::monostate>(_data->value); }
bool Node::IsScalar() const { return _data && std::holds_alternative<std::string>(_data->value); }
bool Node::IsList() const { return _data && std::holds_alternative<std::vector<Node>>(_data->value); }
bool Node::IsMap() const { return _data && std::holds_alternative<std::vector<Entry>>(_data->value); }
bool Node::IsNone() const { return IsScalar() && Text() == "none"; }

const std::string& Node::Text() const {
    if (!IsScalar()) FailExpecting("a text");
    return std::get<std::string>(_data->value);
}

bool Node::Bool() const {
    if (!IsScalar() || (Text() != "true" && Text() != "false")) FailExpecting("true or false");
    return Text() == "true";
}

int Node::Int() const {
    int number = 0;
    // The kind is tested before `Text()` is called, so that a list is reported as no whole number
    // rather than as no text.
    if (!IsScalar() || !ParseNumber(Text(), number)) FailExpecting("a whole number");
    return number;
}

std::int64_t Node::Int64() const {
    std::int64_t number = 0;
    if (!IsScalar() || !ParseNumber(Text(), number)) FailExpecting("a whole number");
    return number;
}

float Node::Float() const {
    float number = 0;
    if (!IsScalar() || !ParseNumber(Text(), number)) FailExpecting("a number");
    return number;
}

std::span<const Node> Node::Items() const {
    if (IsNothing()) return {};
    if (!IsList()) FailExpecting("a list");
    return std::get<std::vector<Node>>(_data->value);
}

std::span<const Node::Entry> Node::Entries() const {
    if (IsNothing()) return {};
    if (!IsMap()) FailExpecting("a map");
    return std::get<std::vector<Entry>>(_data->value);
}

// The reference points into this node's shared data or at `NOTHING`, so it holds for as long as
// some node shares that data.
const Node& Node::operator[](std::string_view key) const {
    const auto entries = Entries();
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? NOTHING : found->value;
}

const Node& Node::Require(std::string_view key) const {
    const Node& value = (*this)[key];
    // A key written without a value counts as missing too. The map itself fails, because `NOTHING`
    // has no place to report.
    if (!value) Fail(fmt::format("expected the key \"{}\"", key));
    return value;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        if (std::ranges::find(keys, key) != keys.end()) continue;
        value.Fail(fmt::format("unknown key \"{}\"; expected one of {}", key, fmt::join(keys, ", ")));
    }
}

Node Node::MergedWith(const Node& changes) const {
    // Nothing laid over a map keeps the map; laid over a text or a list, it replaces them with
    // nothing.
    if (changes.IsNothing() && IsMap()) return *this;
    if (!IsMap() || !changes.IsMap()) return changes;
    // Old keys keep their position and new ones go to the end: {b: {d: 3}} over {a: 1, b: {c: 2}}
    // gives {a: 1, b: {c: 2, d: 3}}.
    std::vector<Entry> merged(Entries().begin(), Entries().end());
    for (const Entry& change : changes.Entries()) {
        const auto old = std::ranges::find(merged, change.key, &Entry::key);
        if (old == merged.end()) {
            merged.push_back(change);
        } else {
            old->value = old->value.MergedWith(change.value);
        }
    }
    return Map(std::move(merged), changes.Origin());
}

Node Node::Without(std::initializer_list<std::string_view> keys) const {
    std::vector<Entry> kept;
    std::ranges::copy_if(Entries(), std::back_inserter(kept),
                         [&](const Entry& entry) { return std::ranges::find(keys, entry.key) == keys.end(); });
    // Nothing turns into an empty map here, which no longer counts as nothing.
    return Map(std::move(kept), Origin());
}

Node::Source Node::Origin() const { return _data ? _data->source : Source{}; }

std::string Node::Where() const {
    const Source source = Origin();
    return source.file ? fmt::format("{}:{}", source.file, source.line) : "(no file)";
}

void Node::Fail(std::string_view problem) const {
    // A node made in code or read from a save has no place of its own; whoever read it names the file.
    if (!Origin().file) throw ContentError(std::string(problem));
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}

void Node::FailExpecting(std::string_view expected) const {
    if (IsScalar()) Fail(fmt::format("expected {}, not \"{}\"", expected, Text()));
    Fail(fmt::format("expected {}, not {}", expected, IsList() ? "a list" : (IsMap() ? "a map" : "nothing")));
}
