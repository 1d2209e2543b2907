#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using ApplicationTest = GameTest;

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
        fs::path expected;
    };
    const Case cases[] = {{home.c_str(), nullptr, home / ".local/share/Nubbin"},
                          {home.c_str(), "", home / ".local/share/Nubbin"},
                          {home.c_str(), "share", home / ".local/share/Nubbin"},
                          {home.c_str(), elsewhere.c_str(), elsewhere / "Nubbin"},
                          {home.c_str(), file.c_str(), file / "Nubbin"},
                          {home.c_str(), readOnly.c_str(), readOnly / "Nubbin"},
                          {relativeHome.c_str(), nullptr, userHome / ".local/share/Nubbin"},
                          {"", nullptr, userHome / ".local/share/Nubbin"},
                          {nullptr, "", userHome / ".local/share/Nubbin"}};
    for (const auto& [homeValue, dataHome, expected] : cases) {
        const Setting homeSetting("HOME", homeValue);
        const Setting dataHomeSetting("XDG_DATA_HOME", dataHome);
        const auto described =
            fmt::format("HOME {}, XDG_DATA_HOME {}", homeValue ? homeValue : "unset", dataHome ? dataHome : "unset");
        EXPECT_EQ(Application::UsualDataFolder(), expected) << described;
        EXPECT_EQ(Contents(places), before) << described;
    }
}

}  // namespace
