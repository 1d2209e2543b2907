/*
 * Reads one YAML document by pulling events from libyaml and descending recursively through its
 * values. One current event is shared by all the methods: `Advance` replaces it, and `ParseValue`
 * expects it to be the first event of a value and leaves it at the last. Nodes copy their text out
 * of the events, so the result depends on neither the parser nor the input.
 */
#include <fmt/core.h>
#include <yaml.h>

#include <map>
#include <set>
#include <unordered_set>

#include "platform/content/Node.h"

namespace {

const char* Intern(std::string_view fileName) {
    // A set never moves its elements, so the pointer stays good as more names are added, and a
    // name seen before gives the same pointer again.
    static std::set<std::string, std::less<>> names;
    return names.emplace(fileName).first->c_str();
}

/// Turns libyaml's stream of events into nodes.
class NodeParser {
public:
    NodeParser(std::string_view yaml, std::string_view fileName) : _file(Intern(fileName)) {
        yaml_parser_initialize(&_parser);
        // libyaml reads the text in place, so it must outlive the parser.
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(yaml.data()), yaml.size());
    }
    // The destructor frees libyaml's buffers, and a copy would free them a second time.
    NodeParser(const NodeParser&) = delete;
    ~NodeParser() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    Node ParseDocument() {
        Advance();
        // The events come as stream start, document start, the value, document end and stream end.
        // Input with nothing but comments goes straight to the stream's end.
        if (Advance() == YAML_STREAM_END_EVENT) return {};
        Advance();
        Node document = ParseValue(0);
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT) Fail("expected one document");
        return document;
    }

private:
    static constexpr int DEEPEST = 100;

    yaml_event_type_t Advance() {
        // This frees the strings of the previous event, so whatever is still needed must be copied
        // before advancing.
        yaml_event_delete(&_event);
        if (!yaml_parser_parse(&_parser, &_event)) {
            throw ContentError(fmt::format("{}:{}: {}", _file, _parser.problem_mark.line + 1, _parser.problem));
        }
        return _event.type;
    }

    Node::Source Here() const { return {_file, static_cast<int>(_event.start_mark.line) + 1}; }
    [[noreturn]] void Fail(std::string_view problem) const { Node::Nothing(Here()).Fail(problem); }
    static std::string TextOf(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

    Node ParseValue(int depth) {
        // Bounds the recursion: the outermost value has depth 0, and one at depth 101 is refused.
        if (depth > DEEPEST) Fail("nested too deeply");
        if (_event.type == YAML_ALIAS_EVENT) return Recall(TextOf(_event.data.alias.anchor));
        // The three kinds of value begin alike, with their anchor.
        const std::string anchor = TextOf(_event.data.scalar.anchor);
        Node value = _event.type == YAML_SCALAR_EVENT           ? ParseScalar()
                     : _event.type == YAML_SEQUENCE_START_EVENT ? ParseList(depth)
                                                                : ParseMap(depth);
        // The anchor is recorded once its value is complete, so an alias inside that value is
        // unknown and no node can contain itself. A later anchor of the same name takes over.
        if (!anchor.empty()) _anchors[anchor] = value;
        return value;
    }

    Node Recall(const std::string& anchor) const {
        const auto found = _anchors.find(anchor);
        if (found == _anchors.end()) Fail(fmt::format("unknown anchor \"{}\"", anchor));
        return found->second;
    }

    Node ParseScalar() const {
        const auto& scalar = _event.data.scalar;
        // `key:` gives nothing, while `key: ""` gives an empty text. Words such as `null` stay
        // texts.
        if (scalar.length == 0 && scalar.style == YAML_PLAIN_SCALAR_STYLE) return Node::Nothing(Here());
        return Node::Scalar(TextOf(scalar.value), Here());
    }

    Node ParseList(int depth) {
        // Taken before advancing, since `Here` reads the current event and would otherwise name a
        // later line.
        const Node::Source source = Here();
        std::vector<Node> items;
        while (Advance() != YAML_SEQUENCE_END_EVENT) items.push_back(ParseValue(depth + 1));
        return Node::List(std::move(items), source);
    }

    Node ParseMap(int depth) {
        const Node::Source source = Here();
        std::vector<Node::Entry> entries;
        std::unordered_set<std::string> keys;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            // A key goes through `ParseValue` as well, so it may be an alias, but a list, a map or
            // nothing fails in `Text()`.
            std::string key = ParseValue(depth + 1).Text();
            if (!keys.insert(key).second) Fail(fmt::format("the key \"{}\" is repeated", key));
            Advance();
            entries.push_back({std::move(key), ParseValue(depth + 1)});
        }
        return Node::Map(std::move(entries), source);
    }

    const char* _file;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
    std::map<std::string, Node> _anchors;
};

}  // namespace

Node Node::Parse(std::string_view yaml, std::string_view fileName) {
    return yaml.empty() ? Node() : NodeParser(yaml, fileName).ParseDocument();
}
