#include <cstdlib>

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

TEST_F(ApplicationTest, TheDataFolderIgnoresADataHomeThatIsEmptyOrRelative) {
    const fs::path home = DataFolder() / "home";
    const fs::path elsewhere = DataFolder() / "elsewhere";
    const Setting homeSetting("HOME", home.c_str());
    const std::pair<const char*, fs::path> cases[] = {{nullptr, home / ".local/share/Nubbin"},
                                                      {"", home / ".local/share/Nubbin"},
                                                      {"share", home / ".local/share/Nubbin"},
                                                      {elsewhere.c_str(), elsewhere / "Nubbin"}};
    for (const auto& [dataHome, expected] : cases) {
        const Setting dataHomeSetting("XDG_DATA_HOME", dataHome);
        const fs::path folder = Application::UsualDataFolder();
        EXPECT_TRUE(fs::is_directory(expected)) << (dataHome ? dataHome : "unset");
        EXPECT_TRUE(fs::equivalent(folder, expected)) << folder;
    }
}

}  // namespace
