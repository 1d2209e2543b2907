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

/// What `decode` makes of a file's bytes. Throws `DamagedDataError` naming the file when what has its name is no file
/// the game can read, or `decode` finds bytes or values that this game could not have written; `FileError` when the
/// system refused to read it, which says nothing about the file.
template <class Decode>
auto ReadFile(const Files::Path& path, Decode decode) {
    try {
        const Bytes bytes = Files::ReadAllBytes(path);
        return decode(std::span<const std::uint8_t>(bytes));
    } catch (const Files::UnusableFileError& unusable) {
        throw DamagedDataError(fmt::format("{} is damaged: {}", path.string(), unusable.what()));
    } catch (const FileError&) {
        throw;
    } catch (const std::runtime_error& damage) {  // the bytes themselves, or a value that fits no field
        throw DamagedDataError(fmt::format("{} is damaged: {}", path.string(), damage.what()));
    } catch (const std::bad_alloc&) {  // the system's, not the file's
        throw FileError(fmt::format("Could not read {}: {}", path.string(),
                                    std::make_error_code(std::errc::not_enough_memory).message()));
    }
}

}  // namespace NodeBytes
