#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/storage/Files.h"

enum class VideoMode { WINDOW, OFFSCREEN, HEADLESS };
enum class SoundMode { DEVICE, CAPTURE, SILENT };

/// What differs between the real program, a playtest and a test. Empty folders take their usual places.
struct ApplicationOptions {
    VideoMode video = VideoMode::WINDOW;
    SoundMode sound = SoundMode::DEVICE;
    int width = 1280;
    int height = 720;
    /// The authored text files; usually "content" beside the program.
    std::filesystem::path contentFolder;
    /// The built pictures, sounds and fonts; usually "assets" beside the program.
    std::filesystem::path assetFolder;
    /// Saves and preferences; usually the user's own data folder. No other launch may use it while this one plays.
    std::filesystem::path dataFolder;
    /// Fixes all chance; without it the clock does.
    std::optional<std::uint64_t> seed;
};

/// One life of the game, from launch to exit. There is one at a time, and each starts from nothing.
class Application {
public:
    static inline Event<bool> OnFocusChanged;
    /// Raised once, before the scenes are taken down.
    static inline Event<> OnQuitting;

#ifdef NUBBIN_DEBUG_TOOLS
    static constexpr bool IS_DEBUG_BUILD = true;
#else
    static constexpr bool IS_DEBUG_BUILD = false;
#endif

    /// Throws `Files::FolderInUseError`, before it has touched any file, while another launch plays from its data
    /// folder.
    explicit Application(ApplicationOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Plays frames by the wall clock until `Quit`.
    void Run();
    /// Plays one frame that took `realSeconds`.
    void Frame(float realSeconds);

    static const ApplicationOptions& Options();
    /// The user's own data folder: under XDG_DATA_HOME when that is an absolute path, otherwise under the home folder's
    /// .local/share; empty when the player has none, and then every save fails. It is not made here: the launch makes
    /// it, and a folder that cannot be made is a failed save.
    static std::filesystem::path UsualDataFolder();
    static std::string_view Version();
    static void Quit();
    static bool IsQuitting();
    static bool HasFocus();
    static void SetFocus(bool focused);
    /// Whether frames go on while another program has the focus.
    static void SetRunInBackground(bool run);
    /// Shows the text in a plain window of the system's, where there is a display, until the player closes it; its long
    /// lines are broken to fit the screen, a path after a slash. For the game that cannot start and would otherwise
    /// vanish without a word.
    static void ShowMessage(std::string_view title, std::string_view text);

private:
    void StepPhysics();
    void Shutdown();

    std::optional<Files::FolderLock> _dataFolderLock;
};
