#pragma once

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

}  // namespace NodeBytes
