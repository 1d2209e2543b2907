#include "platform/storage/StoredFile.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/storage/DateTime.h"

namespace {

/// Why `use` could not take the bytes, or nothing when it took them. Memory that ran out is the system's refusal.
std::string TryToUse(const StoredFile::Use& use, std::span<const std::uint8_t> bytes, const Files::Path& path) {
    try {
        use(bytes);
        return {};
    } catch (const std::bad_alloc&) {
        throw FileError(fmt::format("Could not read {}: {}", path.string(),
                                    std::make_error_code(std::errc::not_enough_memory).message()));
    } catch (const FileError&) {
        throw;
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

}  // namespace

bool StoredFile::Read(const Use& use) {
    const bool isUsed = ReadAfresh(use);
    CheckInvariants();
    return isUsed;
}

bool StoredFile::ReadAfresh(const Use& use) {
    *this = StoredFile(_path);
    try {
        if (!Files::Exists(_path)) {
            _state = State::ABSENT;
            return false;
        }
        Bytes bytes = Files::ReadAllBytes(_path);
        std::string damage = TryToUse(use, bytes, _path);
        if (!damage.empty()) {
            // Only bytes that two whole reads agree on are damage: a disk that gave other bytes may give good ones.
            Bytes again = Files::ReadAllBytes(_path);
            if (again != bytes) {
                damage = TryToUse(use, again, _path);
                if (!damage.empty()) {
                    throw FileError(
                        fmt::format("Could not read {}: two whole reads gave different bytes", _path.string()));
                }
            }
            bytes = std::move(again);
        }
        _bytes = std::move(bytes);
        if (!damage.empty()) {
            Log::Warning("{} is damaged: {}", _path.string(), damage);
            SetAside(Fault::DAMAGED);
            return false;
        }
        _state = State::READ;
        return true;
    } catch (const Files::UnusableFileError& unusable) {
        Log::Warning("{} is damaged: {}", _path.string(), unusable.what());
        SetAside(Fault::DAMAGED);
        return false;
    } catch (const FileError& refusal) {
        Log::Warning("{}. It is left as it is, to be read again at the next launch", refusal.what());
        *this = StoredFile(_path);
        _state = State::REFUSED;
        _isStateUntold = true;
        return false;
    }
}

void StoredFile::SetAside(Fault fault) { Keep(Keeping::MOVE, fault); }

void StoredFile::CopyAside(Fault fault) { Keep(Keeping::COPY, fault); }

void StoredFile::KeepLaterVersion() {
    // Played on as far as it can be read: only a failure to copy it is the player's concern.
    if (!TryToKeep(Keeping::COPY)) LeaveInPlace(Fault::LATER_VERSION);
    _fault = Fault::LATER_VERSION;
    CheckInvariants();
}

void StoredFile::LeaveInPlace(Fault fault) { LeaveInPlace(fault, Keeping::NEVER); }

void StoredFile::LeaveInPlace(Fault fault, Keeping pending) {
    _state = State::LEFT_IN_PLACE;
    _fault = fault;
    _pending = pending;
    _isStateUntold = true;
    CheckInvariants();
}

void StoredFile::Keep(Keeping how, Fault fault) {
    // What this launch leaves to the next one, refused or left in place for it, stays as it is, however the game asks.
    if (IsLeftForNextLaunch()) return CheckInvariants();
    if (!TryToKeep(how)) {
        // A file that could not be moved is moved before anything writes over it; one whose copy could not be made
        // waits for the next launch, which reads it afresh. A copy of what it held before is no copy of it.
        _aside.clear();
        LeaveInPlace(fault, how == Keeping::MOVE ? Keeping::MOVE : Keeping::NEVER);
        return;
    }
    _state = State::SET_ASIDE;
    _fault = fault;
    _pending = Keeping::NOTHING;
    _isStateUntold = true;
    // What it carried went aside with it, or is written over.
    _carriesJointSave = false;
    CheckInvariants();
}

bool StoredFile::TryToKeep(Keeping how) {
    Files::Path target;
    try {
        target = Files::UnusedPath(
            _path.string() + DateTime::Now().Format(how == Keeping::MOVE ? "_bakyyyyMMddHHmmss" : ".bakyyyyMMMMdd"));
        if (how == Keeping::MOVE) {
            Files::Move(_path, target);
        } else {
            Files::WriteNew(target, _bytes);
        }
        _aside = target;
        return true;
    } catch (const FileError& failure) {
        // The rename may have been made, and only the sync of the folder after it have failed: what is kept is kept.
        if (!target.empty() && IsKeptAs(how, target)) {
            Log::Warning("{} is kept as {}, though {}", _path.string(), target.string(), failure.what());
            _aside = target;
            return true;
        }
        Log::Error("Could not keep {} aside: {}", _path.string(), failure.what());
        return false;
    }
}

bool StoredFile::IsKeptAs(Keeping how, const Files::Path& target) const {
    try {
        if (how == Keeping::MOVE) return !Files::Exists(_path) && Files::Exists(target);
        return Files::Exists(target) && Files::ReadAllBytes(target) == _bytes;
    } catch (const FileError&) {
        return false;
    }
}

std::string StoredFile::WhyNotWritten() const {
    switch (_state) {
        case State::REFUSED:
            return fmt::format("{} could not be read at launch, and nothing is written over it until the next one",
                               _path.string());
        case State::LEFT_IN_PLACE:
            if (_pending == Keeping::MOVE) {
                return fmt::format("{} is kept as it was, as it could not be moved aside", _path.string());
            }
            if (_fault == Fault::LATER_VERSION) {
                return fmt::format("{} is kept as a later version of the game left it, until the next launch",
                                   _path.string());
            }
            return fmt::format("{} is kept as it was until the next launch, as no copy of it could be made",
                               _path.string());
        default: return fmt::format("{} may be written", _path.string());
    }
}

bool StoredFile::MayBeWritten() {
    // What could not be kept aside at launch is tried again, as nothing may write over it until it is.
    if (_state == State::LEFT_IN_PLACE && _pending == Keeping::MOVE && TryToKeep(_pending)) {
        _state = State::SET_ASIDE;
        _pending = Keeping::NOTHING;
        _carriesJointSave = false;
        // The player was told that it lies where it was: now it is kept elsewhere, and that is news.
        _isStateUntold = true;
        CheckInvariants();
    }
    switch (_state) {
        // The game reads each file as it starts: only a tool that never launched it writes one unread.
        case State::UNREAD:
        case State::ABSENT:
        case State::READ:
        case State::SET_ASIDE: return true;
        case State::REFUSED:
        case State::LEFT_IN_PLACE: return false;
    }
    return false;
}

void StoredFile::Write(std::span<const std::uint8_t> bytes, bool carriesJointSave) {
    try {
        if (!MayBeWritten()) throw FileError(WhyNotWritten());
        Files::WriteAllBytes(_path, bytes);
    } catch (const FileError&) {
        // The file is as it was, and so is what the record says of it.
        NoteWrite(false);
        CheckInvariants();
        throw;
    }
    if (_state == State::UNREAD || _state == State::ABSENT) _state = State::READ;
    _carriesJointSave = carriesJointSave;
    NoteWrite(true);
    CheckInvariants();
}

void StoredFile::SetCarriesJointSave(bool carries) {
    _carriesJointSave = carries;
    CheckInvariants();
}

void StoredFile::NoteWrite(bool isWritten) {
    if (!isWritten && !_isFailing) _isWriteFailureUntold = true;
    _isFailing = !isWritten;
    // A stretch that a later write made good is no longer news.
    if (isWritten) _isWriteFailureUntold = false;
}

void StoredFile::CheckInvariants() const {
    const auto require = [this](bool holds, std::string_view what) {
        if (!holds) throw std::logic_error(fmt::format("The record of {} is inconsistent: {}", _path.string(), what));
    };
    const bool isKeptAside = !_aside.empty();
    switch (_state) {
        case State::UNREAD:
        case State::ABSENT:
            require(_bytes.empty() && !isKeptAside && _fault == Fault::NONE, "nothing was read, yet something is kept");
            break;
        case State::REFUSED: require(_bytes.empty() && !isKeptAside, "a refused read kept bytes or a copy"); break;
        case State::READ:
            require(_fault == Fault::NONE || _fault == Fault::LATER_VERSION, "a file in use has a fault");
            require(_pending == Keeping::NOTHING, "a file in use waits to be kept aside");
            break;
        case State::SET_ASIDE:
            require(isKeptAside && _fault != Fault::NONE && _pending == Keeping::NOTHING, "set aside to nowhere");
            break;
        case State::LEFT_IN_PLACE:
            require(_fault != Fault::NONE && _pending != Keeping::NOTHING, "left in place for no reason");
            require(_pending == Keeping::NEVER || !isKeptAside, "left in place, though kept aside");
            break;
    }
    // Any other file may hold its part of a joint save, or wait for it: one set aside or absent, once it is written.
    require(!_carriesJointSave || _state != State::REFUSED, "a refused file carries a joint save");
}
