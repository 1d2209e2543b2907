#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Broken content or a record that does not fit its type. The message names file, line and what was expected.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a content file or of a saved record: nothing, a text, a list or a map. Nodes never change and are cheap
/// to copy. Asking one for what it is not throws a `ContentError`.
class Node {
public:
    struct Entry;
    /// Where a node was written. `file` lives as long as the process.
    struct Source {
        const char* file;
        int line;
    };

    Node() = default;
    static Node Nothing(Source source);
    static Node Scalar(std::string text, Source source = {});
    static Node List(std::vector<Node> items, Source source = {});
    static Node Map(std::vector<Entry> entries, Source source = {});
    /// Reads one YAML document. A repeated key is an error.
    static Node Parse(std::string_view yaml, std::string_view fileName);

    bool IsNothing() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    /// The word `none`: an empty reference, or the removal of something inherited.
    bool IsNone() const;
    explicit operator bool() const { return !IsNothing(); }

    const std::string& Text() const;
    bool Bool() const;
    int Int() const;
    std::int64_t Int64() const;
    float Float() const;
    /// Nothing counts as an empty list, and as an empty map.
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;
    /// Nothing when the key is absent.
    const Node& operator[](std::string_view key) const;
    const Node& Require(std::string_view key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// This node with `changes` laid over it: maps merge key by key, anything else is replaced.
    Node MergedWith(const Node& changes) const;
    Node Without(std::initializer_list<std::string_view> keys) const;

    Source Origin() const;
    /// "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Data;
    explicit Node(Data data);
    [[noreturn]] void FailExpecting(std::string_view expected) const;

    std::shared_ptr<const Data> _data;
};

/// One key of a map, with its value.
struct Node::Entry {
    std::string key;
    Node value;
};
