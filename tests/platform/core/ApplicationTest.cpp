#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "platform/storage/Preferences.h"
#include "run/saving/CorruptionNotice.h"
#include "run/saving/DataSerializer.h"
#include "run/saving/SaveManager.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using ApplicationTest = GameTest;
using testing::HasSubstr;

/// Sets a variable of the environment, or clears it for none, and puts back what was there.
class Setting {
public:
    Setting(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        Set(value);
    }
    ~Setting() { Set(_old ? _old->c_str() : nullptr); }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    void Set(const char* value) const { value ? setenv(_name, value, 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _old;
};

/// Plays a user whom the system knows by number alone, with no entry among its users and so no home folder. Only the
/// superuser can; the one who runs the tests is put back at the end.
class WithoutAccount {
public:
    static constexpr uid_t UNKNOWN_USER = 54321;

    WithoutAccount() : _isSwitched(!getpwuid(UNKNOWN_USER) && setresuid(UNKNOWN_USER, -1, -1) == 0) {}
    ~WithoutAccount() {
        if (_isSwitched) {
            EXPECT_EQ(setresuid(_user, -1, -1), 0);
        }
    }
    WithoutAccount(const WithoutAccount&) = delete;
    WithoutAccount& operator=(const WithoutAccount&) = delete;

    explicit operator bool() const { return _isSwitched; }

private:
    uid_t _user = getuid();
    bool _isSwitched;
};

/// A user whom the system does not know, and so with no home folder, and no data folder named either.
class ApplicationWithoutAHomeTest : public testing::Test {
protected:
    void SetUp() override {
        if (!user) GTEST_SKIP() << "a user with no account needs the superuser";
    }

    /// Keeps what the log says at the level, until the sink is taken back.
    static void Keep(Log::Level kept, std::vector<std::string>& lines) {
        Log::SetSink([kept, &lines](Log::Level level, std::string_view text) {
            if (level == kept) lines.emplace_back(text);
        });
    }

    const WithoutAccount user;
    const Setting home{"HOME", nullptr};
    const Setting dataHome{"XDG_DATA_HOME", nullptr};
};

std::set<fs::path> Contents(const fs::path& folder) {
    std::set<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) found.insert(entry.path());
    return found;
}

// The folder is only named: a save makes it, and one that cannot be made fails as a save does.
TEST_F(ApplicationTest, TheDataFolderIsNamedWithoutBeingMadeAndIgnoresHomesThatAreEmptyOrRelative) {
    const fs::path places = DataFolder() / "places";
    const fs::path home = places / "home";
    const fs::path elsewhere = places / "elsewhere";
    const fs::path file = places / "file";
    const fs::path readOnly = places / "read-only";
    fs::create_directories(home);
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    std::ofstream(file) << "not a folder";
    // Taken as it stands, it would lead into `home` from wherever the tests run.
    const fs::path relativeHome = fs::relative(home, fs::current_path());
    const fs::path userHome = getpwuid(getuid())->pw_dir;
    const auto before = Contents(places);

    struct Case {
        const char* home;
        const char* dataHome;
        /// None when the player has no home folder at all.
        fs::path expected;
        bool hasAccount = true;
    };
    const Case cases[] = {{home.c_str(), nullptr, home / ".local/share/Nubbin"},
                          {home.c_str(), "", home / ".local/share/Nubbin"},
                          {home.c_str(), "share", home / ".local/share/Nubbin"},
                          {home.c_str(), elsewhere.c_str(), elsewhere / "Nubbin"},
                          {home.c_str(), file.c_str(), file / "Nubbin"},
                          {home.c_str(), readOnly.c_str(), readOnly / "Nubbin"},
                          {relativeHome.c_str(), nullptr, userHome / ".local/share/Nubbin"},
                          {"", nullptr, userHome / ".local/share/Nubbin"},
                          {nullptr, "", userHome / ".local/share/Nubbin"},
                          {home.c_str(), nullptr, home / ".local/share/Nubbin", false},
                          {nullptr, elsewhere.c_str(), elsewhere / "Nubbin", false},
                          {relativeHome.c_str(), nullptr, {}, false},
                          {nullptr, nullptr, {}, false}};
    bool isAnySkipped = false;
    for (const auto& [homeValue, dataHome, expected, hasAccount] : cases) {
        const Setting homeSetting("HOME", homeValue);
        const Setting dataHomeSetting("XDG_DATA_HOME", dataHome);
        const auto described = fmt::format("HOME {}, XDG_DATA_HOME {}{}", homeValue ? homeValue : "unset",
                                           dataHome ? dataHome : "unset", hasAccount ? "" : ", no account");
        std::optional<WithoutAccount> user;
        if (!hasAccount && !user.emplace()) {
            isAnySkipped = true;
            continue;
        }
        EXPECT_EQ(Application::UsualDataFolder(), expected) << described;
        EXPECT_EQ(Contents(places), before) << described;
    }
    if (isAnySkipped) GTEST_SKIP() << "the cases of a user with no account need the superuser";
}

// A player with no home folder plays all the same: each save fails, saying why, as on a disk that refuses it.
TEST_F(ApplicationWithoutAHomeTest, StartsAndEachWriteFailsSayingWhyAndNothingIsWrittenWhereItWasStarted) {
    const fs::path started = fs::temp_directory_path() / fmt::format("nubbin-started-{}", getpid());
    fs::create_directory(started);
    const fs::path usual = fs::current_path();
    fs::current_path(started);
    std::vector<std::string> errors;
    Keep(Log::Level::ERROR, errors);
    {
        Application application(Harness::Headless());
        EXPECT_EQ(Files::DataFolder(), fs::path());
        EXPECT_FALSE(Files::Exists(Files::DataFolder() / "Save_0.data"));
        EXPECT_THAT([] { Files::WriteAllBytes(Files::DataFolder() / "Save_0.data", Bytes{1}); },
                    testing::ThrowsMessage<FileError>(HasSubstr("the player has no home folder to keep the saves in")));
        Preferences::SetInt("streak", 3);
        application.Frame(Harness::FRAME);
    }  // which writes the settings
    Log::SetSink({});
    fs::current_path(usual);
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("Preferences.data: the player has no home folder")));
    EXPECT_THAT(Contents(started), testing::IsEmpty());
    fs::remove_all(started);
}

// Nothing is tried again that could succeed: the player hears once why nothing can be saved this launch.
TEST_F(ApplicationWithoutAHomeTest, ThePlayerIsToldThatNothingCanBeSavedThisLaunchAndWhy) {
    std::vector<std::string> warnings;
    Keep(Log::Level::WARNING, warnings);
    {
        const Application application(Harness::Headless());
        ToolBox::Serialization::DataSerializer::Setup();
        SaveManager::Instance();  // which saves the version into both files, as the menu does
        Preferences::SetInt("streak", 3);
        Preferences::Flush();
        Saving::ShowSaveNotices(nullptr);
    }
    Log::SetSink({});
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("There is no panel to say so: You have no home folder")));
    EXPECT_THAT(warnings, testing::Each(testing::Not(HasSubstr("try again"))));
}

// A won run's end, which saves both files as one, is told as the rest: nothing can be saved this launch.
TEST_F(ApplicationWithoutAHomeTest, AWonRunsSaveIsToldAsNothingThatCanBeSavedThisLaunch) {
    std::vector<std::string> warnings;
    {
        const Application application(Harness::Headless());
        ToolBox::Serialization::DataSerializer::Setup();
        SaveManager::Instance();
        ToolBox::Serialization::DataSerializer::MarkTold();  // as the menu's panel tells it
        Keep(Log::Level::WARNING, warnings);
        {
            const ToolBox::Serialization::DataSerializer::JointSave asOne;  // as a won run ends
            SaveManager::SaveRun();
            SaveManager::SaveBase();
        }
        Saving::ShowSaveNotices(nullptr);
    }
    Log::SetSink({});
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("There is no panel to say so: You have no home folder")));
    EXPECT_THAT(warnings, testing::Each(testing::Not(HasSubstr("try again"))));
}

}  // namespace
