/*
 * Turns a tree of nodes into bytes and back. Encoding walks the tree depth first, putting a head
 * before each text, list and map, then appends the checksum of it all. Decoding compares that
 * checksum before it parses anything, then takes the root item and all below it from one cursor
 * that only moves forward, and accepts the result only if the cursor stops exactly where the
 * checksum begins.
 */
#include "platform/storage/NodeBytes.h"

#include <zlib.h>

// The few kinds of CBOR that a node needs are read here rather than by a general decoder, which would follow hostile
// nesting until the stack ran out.
namespace {

// An item opens with a byte that holds its kind in the top three bits, and below them its size or where to find it.
constexpr std::uint8_t KIND_BITS = 0xe0;
constexpr std::uint8_t TEXT = 0x60;
constexpr std::uint8_t LIST = 0x80;
constexpr std::uint8_t MAP = 0xa0;
constexpr std::uint8_t NOTHING = 0xf6;
constexpr std::uint8_t LARGEST_INLINE_SIZE = 23;
constexpr std::uint8_t SIZE_IN_NEXT_WORD = 26;

constexpr std::size_t WORD_SIZE = 4;
constexpr int DEEPEST_NESTING = 32;

std::uint32_t Checksum(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

// Highest byte first, the order in which `Reader::Word` puts them together again.
void WriteWord(Bytes& bytes, std::size_t word) {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

// A list of 3 items gets the single byte 0x83; a text of 300 bytes gets 0x7a, then 00 00 01 2c.
void WriteHead(Bytes& bytes, std::uint8_t kind, std::size_t size) {
    const bool isInline = size <= LARGEST_INLINE_SIZE;
    bytes.push_back(static_cast<std::uint8_t>(kind | (isInline ? size : SIZE_IN_NEXT_WORD)));
    if (!isInline) WriteWord(bytes, size);
}

void WriteText(Bytes& bytes, const std::string& text) {
    WriteHead(bytes, TEXT, text.size());
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void WriteNode(Bytes& bytes, const Node& node) {
    if (node.IsScalar()) {
        WriteText(bytes, node.Text());
    } else if (node.IsList()) {
        WriteHead(bytes, LIST, node.Items().size());
        for (const Node& item : node.Items()) WriteNode(bytes, item);
    } else if (node.IsMap()) {
        WriteHead(bytes, MAP, node.Entries().size());
        for (const auto& [key, value] : node.Entries()) {
            WriteText(bytes, key);
            WriteNode(bytes, value);
        }
    } else {
        bytes.push_back(NOTHING);
    }
}

/// Takes items off the front of a run of bytes, never reading or reserving beyond its end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    bool IsAtEnd() const { return _rest.empty(); }

    std::uint32_t Word() {
        std::uint32_t word = 0;
        for (const std::uint8_t byte : Take(WORD_SIZE)) word = word << 8 | byte;
        return word;
    }

    Node Item(int depth) {
        // The root has depth 0, so an item at depth 32 is still read and one at 33 is refused.
        if (depth > DEEPEST_NESTING) throw DamagedDataError("The stored data is nested too deeply.");
        const std::uint8_t head = Take(1).front();
        // Compared whole, before the kind is looked at: its top three bits match no kind below,
        // and `Text` would refuse it.
        if (head == NOTHING) return {};
        switch (head & KIND_BITS) {
            case LIST: return List(Size(head), depth);
            case MAP: return Map(Size(head), depth);
            default: return Node::Scalar(Text(head));
        }
    }

private:
    Node List(std::size_t size, int depth) {
        // Nothing is reserved, as the size is only a claim: each item takes at least one byte, so
        // a false one fails in `Take` once the bytes run out.
        std::vector<Node> items;
        while (items.size() < size) items.push_back(Item(depth + 1));
        return Node::List(std::move(items));
    }

    Node Map(std::size_t size, int depth) {
        std::vector<Node::Entry> entries;
        while (entries.size() < size) {
            std::string key = Text(Take(1).front());
            entries.push_back({std::move(key), Item(depth + 1)});
        }
        return Node::Map(std::move(entries));
    }

    std::string Text(std::uint8_t head) {
        if ((head & KIND_BITS) != TEXT) throw DamagedDataError("The stored data holds an unknown kind of item.");
        const auto characters = Take(Size(head));
        return {characters.begin(), characters.end()};
    }

    std::size_t Size(std::uint8_t head) {
        // The low five bits: 0 to 23 are the size itself, 26 means that a word follows, and the
        // rest are refused.
        const int size = head & ~KIND_BITS;
        if (size == SIZE_IN_NEXT_WORD) return Word();
        if (size > LARGEST_INLINE_SIZE) throw DamagedDataError("The stored data holds an unknown kind of size.");
        return size;
    }

    std::span<const std::uint8_t> Take(std::size_t count) {
        if (count > _rest.size()) throw DamagedDataError("The stored data ends too soon.");
        // Steps past the bytes and gives a view of them, not a copy.
        return std::exchange(_rest, _rest.subspan(count)).first(count);
    }

    std::span<const std::uint8_t> _rest;
};

}  // namespace

Bytes NodeBytes::Encode(const Node& tree) {
    Bytes bytes;
    WriteNode(bytes, tree);
    // The sum is worked out before its own four bytes are added, so it covers the tree alone.
    WriteWord(bytes, Checksum(bytes));
    return bytes;
}

Node NodeBytes::Decode(std::span<const std::uint8_t> bytes) {
    // Of 10 bytes the body is 6. With fewer than 4 the body is empty, and `Word` throws for want
    // of bytes.
    const auto body = bytes.first(bytes.size() - std::min(bytes.size(), WORD_SIZE));
    if (Reader(bytes.subspan(body.size())).Word() != Checksum(body)) {
        throw DamagedDataError("The stored data does not match its checksum.");
    }
    Reader reader(body);
    const Node tree = reader.Item(0);
    if (!reader.IsAtEnd()) throw DamagedDataError("The stored data goes on past its end.");
    return tree;
}
