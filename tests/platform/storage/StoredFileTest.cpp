#include "platform/storage/StoredFile.h"

#include <functional>

#include "support/GameTest.h"

namespace {

using StoredFileTest = GameTest;
using State = StoredFile::State;

const Bytes GOOD{'g', 'o', 'o', 'd'};
const Bytes BAD{'b', 'a', 'd'};

/// Takes good bytes, and throws on any others as a decoder does.
void UseGood(std::span<const std::uint8_t> bytes) {
    if (!std::ranges::equal(bytes, GOOD)) throw std::runtime_error("the seal does not match");
}

TEST_F(StoredFileTest, BytesAreDamageOnlyWhenTwoWholeReadsAgreeOnThem) {
    struct Case {
        const char* what;
        /// What the disk holds by the second read.
        std::optional<Bytes> second;
        State state;
    };
    const Case cases[] = {
        {"the same bad bytes twice", std::nullopt, State::SET_ASIDE},
        {"bad bytes, then good ones", GOOD, State::READ},
        {"bad bytes, then other bad ones", Bytes{'w', 'o', 'r', 's', 'e'}, State::REFUSED},
    };
    const Files::Path path = DataFolder() / "Save_0r.data";
    for (const Case& read : cases) {
        SCOPED_TRACE(read.what);
        Files::WriteAllBytes(path, BAD);
        StoredFile file(path);
        bool isFirst = true;
        const bool isUsed = file.Read([&](std::span<const std::uint8_t> bytes) {
            // A disk that answers the next read otherwise, as one with a passing fault may.
            if (std::exchange(isFirst, false) && read.second) Files::WriteAllBytes(path, *read.second);
            UseGood(bytes);
        });
        EXPECT_EQ(isUsed, read.state == State::READ);
        EXPECT_EQ(file.GetState(), read.state);
        EXPECT_EQ(file.MayBeWritten(), read.state != State::REFUSED);
        if (read.state == State::SET_ASIDE) {
            EXPECT_EQ(Files::ReadAllBytes(file.Aside()), BAD);
            EXPECT_FALSE(Files::Exists(path));
        } else {
            EXPECT_EQ(Files::ReadAllBytes(path), read.second.value_or(BAD));
        }
        ClearLog();
    }
}

TEST_F(StoredFileTest, AFileLeftInPlaceIsKeptAsideBeforeAnyWriteAndNeverWrittenOverUntilThen) {
    const Files::Path path = DataFolder() / "Save_0.data";
    Files::WriteAllBytes(path, BAD);
    StoredFile file(path);
    Files::SetFault([&](Files::Operation operation, const Files::Path& about) {
        const bool isMove = operation == Files::Operation::RENAME && about == path;
        return isMove ? std::make_error_code(std::errc::permission_denied) : std::error_code{};
    });
    EXPECT_FALSE(file.Read(UseGood));
    EXPECT_EQ(file.GetState(), State::LEFT_IN_PLACE);
    EXPECT_THROW(file.Write(GOOD), FileError);
    EXPECT_EQ(Files::ReadAllBytes(path), BAD);
    EXPECT_TRUE(file.IsWriteFailureUntold());
    file.MarkTold();  // that it lies where it was

    Files::SetFault({});
    file.Write(GOOD);  // once it can be moved, it goes aside first
    EXPECT_EQ(file.GetState(), State::SET_ASIDE);
    EXPECT_EQ(Files::ReadAllBytes(file.Aside()), BAD);
    EXPECT_EQ(Files::ReadAllBytes(path), GOOD);
    EXPECT_FALSE(file.IsWriteFailureUntold());  // the write made good what had failed
    EXPECT_TRUE(file.IsStateUntold());          // and where it went now
    TakeLogged("Could not keep");
    ClearLog();
}

TEST_F(StoredFileTest, WhatWasKeptAsideIsKeptThoughTheFolderCouldNotBeSyncedAfterIt) {
    const Files::Path path = DataFolder() / "Save_0r.data";
    Files::WriteAllBytes(path, BAD);
    Files::SetFault([&, hasFailed = false](Files::Operation operation, const Files::Path& about) mutable {
        const bool isFolderSync = operation == Files::Operation::SYNC && about == DataFolder();
        if (!isFolderSync || std::exchange(hasFailed, true)) return std::error_code{};
        return std::make_error_code(std::errc::io_error);
    });
    StoredFile file(path);
    EXPECT_FALSE(file.Read(UseGood));
    EXPECT_EQ(file.GetState(), State::SET_ASIDE);
    EXPECT_EQ(Files::ReadAllBytes(file.Aside()), BAD);
    EXPECT_TRUE(file.MayBeWritten());
    EXPECT_EQ(TakeLogged("is kept as"), 1);
    ClearLog();
}

TEST_F(StoredFileTest, AWriteLeavesTheRecordSayingWhatTheFileIs) {
    const Files::Path path = DataFolder() / "Save_0r.data";
    StoredFile file(path);
    EXPECT_FALSE(file.Read(UseGood));
    EXPECT_EQ(file.GetState(), State::ABSENT);
    file.Write(GOOD, true);  // made afresh, it is in use, and carries the joint save that its bytes hold
    EXPECT_EQ(file.GetState(), State::READ);
    EXPECT_TRUE(file.CarriesJointSave());
    file.Write(GOOD);  // a write of the file alone finishes that save
    EXPECT_EQ(file.GetState(), State::READ);
    EXPECT_FALSE(file.CarriesJointSave());
}

TEST_F(StoredFileTest, AFileLeftForTheNextLaunchIsKeptAsideByNothing) {
    const Files::Path path = DataFolder() / "Save_0.data";
    // The ways a launch leaves a file to the next one: refused as it was read, or left beside a later version's
    // unfinished save.
    const std::pair<const char*, std::function<void(StoredFile&)>> leavings[] = {
        {"refused",
         [&](StoredFile& file) {
             Files::SetFault([&](Files::Operation operation, const Files::Path& about) {
                 const bool isRead = operation == Files::Operation::READ && about == path;
                 return isRead ? std::make_error_code(std::errc::io_error) : std::error_code{};
             });
             EXPECT_FALSE(file.Read(UseGood));
             Files::SetFault({});
             ASSERT_EQ(file.GetState(), State::REFUSED);
         }},
        {"left in place",
         [](StoredFile& file) {
             ASSERT_TRUE(file.Read(UseGood));
             file.LeaveInPlace(StoredFile::Fault::LATER_VERSION);
             ASSERT_EQ(file.GetState(), State::LEFT_IN_PLACE);
         }},
    };
    const std::pair<const char*, void (StoredFile::*)(StoredFile::Fault)> keepings[] = {
        {"moved", &StoredFile::SetAside}, {"copied", &StoredFile::CopyAside}};
    for (const auto& [how, leave] : leavings) {
        for (const auto& [what, keep] : keepings) {
            SCOPED_TRACE(std::string(how) + ", then " + what);
            Files::WriteAllBytes(path, GOOD);
            StoredFile file(path);
            leave(file);
            const State left = file.GetState();
            const StoredFile::Fault fault = file.GetFault();
            (file.*keep)(StoredFile::Fault::UNUSABLE);  // as for records found elsewhere that cannot be used
            EXPECT_EQ(file.GetState(), left);
            EXPECT_EQ(file.GetFault(), fault);
            EXPECT_TRUE(file.Aside().empty());
            EXPECT_FALSE(file.MayBeWritten());
            EXPECT_THROW(file.Write(BAD), FileError);
            EXPECT_EQ(Files::ReadAllBytes(path), GOOD);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataFolder()), {}), 1);
            ClearLog();
        }
    }
}

}  // namespace
