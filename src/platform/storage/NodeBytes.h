#pragma once

#include <fmt/format.h>

#include "platform/content/Node.h"
#include "platform/storage/Files.h"

/// Stored bytes are not what was written, or not what this game can read.
class DamagedDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The form in which a tree of nodes is stored: CBOR (texts, arrays, maps and null), then a CRC-32 of it.
namespace NodeBytes {

Bytes Encode(const Node& tree);
/// Throws `DamagedDataError`. Time and memory stay in proportion to the input, whatever it claims to hold.
Node Decode(std::span<const std::uint8_t> bytes);

/// What `decode` makes of a file's bytes. Throws `FileError`, or `DamagedDataError` naming the file when `decode` finds
/// bytes or values that this game could not have written.
template <class Decode>
auto ReadFile(const Files::Path& path, Decode decode) {
    const Bytes bytes = Files::ReadAllBytes(path);
    try {
        return decode(std::span<const std::uint8_t>(bytes));
    } catch (const std::runtime_error& damage) {  // the bytes themselves, or a value that fits no field
        throw DamagedDataError(fmt::format("{} is damaged: {}", path.string(), damage.what()));
    }
}

}  // namespace NodeBytes
