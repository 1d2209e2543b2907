#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/storage/Files.h"
#include "platform/storage/Version.h"

/// What a launch knows of one of the player's files, the run, the profile or the settings: the bytes as it read them,
/// the version that wrote them, what became of the file, and so whether it may be written now. Every decision about
/// the file asks this, and what the player is told of it is read off it.
///
/// A file that the system would not let the game read is no damage: it stays untouched until the next launch. Bytes are
/// damage only when two whole reads agree on them and they still cannot be used; such a file, or one the game cannot
/// go on from, is kept aside, and when it cannot be, it stays where it lies and nothing writes over it until it can be.
/// docs/saves.md has the table of the states and the moves between them.
class StoredFile {
public:
    enum class State {
        /// Not read: the game reads each file as it starts, so only a tool that never started it writes one unread.
        UNREAD,
        /// Nothing had the name.
        ABSENT,
        /// Read whole, or made afresh by this launch, and in use.
        READ,
        /// The system would not let it be read: untouched until the next launch.
        REFUSED,
        /// What it held is kept at `Aside()`, moved or copied there, and its name may be written afresh.
        SET_ASIDE,
        /// It could not be used, nor kept aside: it lies as it was, and nothing writes over it until it is kept aside.
        LEFT_IN_PLACE,
    };

    /// Why the file as it was is not what the game goes on with.
    enum class Fault {
        NONE,
        /// Its bytes are not what the game wrote, or what has its name is no file at all.
        DAMAGED,
        /// Its values are none that this version of the game can go on from.
        UNUSABLE,
        /// A later version of the game wrote it.
        LATER_VERSION,
    };

    /// Hands the bytes of a whole read to be used, and throws when they cannot be.
    using Use = std::function<void(std::span<const std::uint8_t>)>;

    StoredFile() = default;
    explicit StoredFile(Files::Path path) : _path(std::move(path)) {}

    /// Reads the file afresh, whatever this launch knew of it, and gives whether `use` took its bytes. Absent, refused
    /// and damaged files give false; a damaged one is set aside.
    bool Read(const Use& use);

    /// Moves the file out of the way, to its name with "_bak" and the time. A file left for the next launch
    /// (`IsLeftForNextLaunch`) stays as it is, as it does for `CopyAside`.
    void SetAside(Fault fault);
    /// Copies the bytes as they were read beside the file, to its name with ".bak" and the date; the game then writes
    /// over the file itself. While no copy can be made, nothing writes over it until the next launch.
    void CopyAside(Fault fault);
    /// A later version's file that the game plays on with, as far as it can read it: a copy is kept as it was read,
    /// and while none can be made nothing writes over it until the next launch.
    void KeepLaterVersion();
    /// Nothing writes over the file this launch, nor keeps it aside, however the game asks.
    void LeaveInPlace(Fault fault);

    /// Writes the file whole, or throws `FileError`; the player hears of the first failure after a write that worked.
    /// It is written only when `MayBeWritten` says so. The record then holds what the file is: one made afresh is in
    /// use, and it carries a joint save exactly when these bytes do.
    void Write(std::span<const std::uint8_t> bytes, bool carriesJointSave = false);
    /// The one answer to whether a write may replace the file now. What still waits to be kept aside is kept first, so
    /// whoever asks tries that again.
    bool MayBeWritten();
    /// Whether nothing is written over it before the next launch reads it again, however often a save asks: it was
    /// refused, or no copy of it could be made, or a later version's joint save waits in it.
    bool IsLeftForNextLaunch() const {
        return _state == State::REFUSED || (_state == State::LEFT_IN_PLACE && _pending == Keeping::NEVER);
    }
    /// Why it may not be, for the log.
    std::string WhyNotWritten() const;

    const Files::Path& Path() const { return _path; }
    State GetState() const { return _state; }
    Fault GetFault() const { return _fault; }
    /// Where what it held is kept, or nothing.
    const Files::Path& Aside() const { return _aside; }
    /// The bytes of the last read, as it gave them.
    const Bytes& BytesAsRead() const { return _bytes; }

    /// The version that wrote the file, when it says.
    const std::optional<Version>& StoredVersion() const { return _version; }
    void SetStoredVersion(std::optional<Version> version) { _version = version; }
    /// Whether the file holds its part of a save of two files that is not finished yet, as it was read or as a write
    /// left it, or waits for that part: it is then written only with the other file, as one.
    bool CarriesJointSave() const { return _carriesJointSave; }
    void SetCarriesJointSave(bool carries);

    /// What the player has not heard of yet: what became of the file when it was read, and a failed write.
    bool IsStateUntold() const { return _isStateUntold; }
    bool IsWriteFailureUntold() const { return _isWriteFailureUntold; }
    void MarkTold() { _isStateUntold = _isWriteFailureUntold = false; }

private:
    /// How what the file held is kept aside; for a file left in place, what it waits for before anything writes over
    /// it.
    enum class Keeping { NOTHING, MOVE, COPY, NEVER };

    /// `Read`, up to the state that it leaves.
    bool ReadAfresh(const Use& use);
    void Keep(Keeping how, Fault fault);
    void LeaveInPlace(Fault fault, Keeping pending);
    /// Whether what it held could be kept aside as `how` asks.
    bool TryToKeep(Keeping how);
    /// Whether what it held lies at `target` as `how` would have put it there, after an operation that failed.
    bool IsKeptAs(Keeping how, const Files::Path& target) const;
    void NoteWrite(bool isWritten);
    /// Throws `std::logic_error` when the fields disagree with the state.
    void CheckInvariants() const;

    Files::Path _path;
    State _state = State::UNREAD;
    Fault _fault = Fault::NONE;
    Keeping _pending = Keeping::NOTHING;
    Files::Path _aside;
    Bytes _bytes;
    std::optional<Version> _version;
    bool _carriesJointSave = false;
    bool _isStateUntold = false;
    /// Whether the last write failed, and whether the player has yet to hear of the stretch that began then.
    bool _isFailing = false;
    bool _isWriteFailureUntold = false;
};
