/*
 * Carries one life of the game from launch to exit. The constructor resets the class-wide state,
 * settles the options, locks the data folder and starts content and rendering. Run measures wall
 * time and hands it to Frame, which calls the systems in a fixed order, with the physics steps in
 * between. The static methods share the class-wide values below, and a failed launch is taken down
 * by the same Shutdown as a finished one.
 */
#include "platform/core/Application.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Random.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/SceneLoader.h"
#include "platform/text/TextLayout.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"

namespace {

using WallClock = std::chrono::steady_clock;
constexpr const char* DATA_FOLDER_NAME = "Nubbin";
/// The system's message box is as wide as its longest line: a line of this many characters fits any screen.
constexpr int MESSAGE_COLUMNS = 60;

// These four go back to their initial values when an Application is constructed, so anything set
// before that is lost, and a Quit in one life does not stop the next.
ApplicationOptions& currentOptions = ClassWide<ApplicationOptions>();
bool& quitting = ClassWide(false);
bool& hasFocus = ClassWide(true);
bool& runInBackground = ClassWide(false);

// Takes over a string that SDL allocated and frees it; null means that SDL failed.
std::filesystem::path TakePath(char* text) {
    if (!text) throw std::runtime_error(SDL_GetError());
    std::filesystem::path path(text);
    SDL_free(text);
    return path;
}

// The base-directory convention ignores a folder given as an empty or relative path, and so must the game: an empty
// one would be the root of the disk, a relative one a folder below wherever the game was started.
std::optional<std::filesystem::path> AbsoluteFolder(const char* path) {
    if (!path || !std::filesystem::path(path).is_absolute()) return std::nullopt;
    return path;
}

/// Empty when there is none.
std::filesystem::path UserHome() {
    // A relative HOME counts as missing, and the user database is asked instead.
    if (auto home = AbsoluteFolder(std::getenv("HOME"))) return *home;
    const passwd* user = getpwuid(getuid());
    return AbsoluteFolder(user ? user->pw_dir : nullptr).value_or("");
}

ApplicationOptions WithUsualFolders(ApplicationOptions options) {
    const auto programFolder = TakePath(SDL_GetBasePath());
    if (options.contentFolder.empty()) options.contentFolder = programFolder / "content";
    if (options.assetFolder.empty()) options.assetFolder = programFolder / "assets";
    if (options.dataFolder.empty()) options.dataFolder = Application::UsualDataFolder();
    return options;
}

}  // namespace

Application::Application(ApplicationOptions options) {
    // Must come first: the options assigned next are class-wide too and would be wiped by a later
    // reset.
    ClassWideState::ResetAll();
    currentOptions = WithUsualFolders(std::move(options));
    // Outside the try block, so that a folder in use ends the launch before there is anything to
    // shut down.
    _dataFolderLock.emplace(currentOptions.dataFolder);
    Random::Seed(currentOptions.seed.value_or(std::chrono::system_clock::now().time_since_epoch().count()));
    try {
        Service<ContentLibrary>().AddFolder(currentOptions.contentFolder);
        Rendering::Start(currentOptions);
        AudioClip::AddAllToContent();
        // The systems that must exist from the start.
    } catch (...) {
        // A constructor that throws gets no destructor call, so what has started is taken down
        // here. OnQuitting is not raised in this case.
        Shutdown();
        throw;
    }
}

Application::~Application() {
    OnQuitting();
    // The folder lock is a member, released only after this body, so it still covers whatever is
    // written during the shutdown.
    Shutdown();
}

void Application::Shutdown() {
    Service<SceneLoader>().UnloadEverything();
    Service<RoutineScheduler>().Sweep();
    Service<ContentLibrary>().ReleaseBuilt();
    // Last, because the lines above still use services.
    Services::EndAll();
}

void Application::Run() {
    auto previous = WallClock::now();
    while (!quitting) {
        const auto now = WallClock::now();
        const float elapsed = std::chrono::duration<float>(now - previous).count();
        // Moves on even while the game is out of focus. After 60 seconds away with frames of 0
        // length, the next frame gets only its own time, not the whole minute.
        previous = now;
        Frame(hasFocus || runInBackground ? elapsed : 0);
    }
}

void Application::Frame(float realSeconds) {
    auto& lifecycle = Service<Lifecycle>();
    auto& routines = Service<RoutineScheduler>();
    Time::BeginFrame(realSeconds);
    Rendering::BeginFrame();

    AnimationSystem::ReleaseRoots();
    Input::Update();
    Interface::RouteInput();

    // First runs come before the other hooks of the frame. The physics steps after them may be
    // none, one or several, as many as Time::NextStep grants.
    lifecycle.RunFirstRuns();
    while (Time::NextStep()) StepPhysics();
    lifecycle.Run(Lifecycle::Hook::UPDATE);
    routines.Resume(RoutineScheduler::Phase::FRAME);

    Tweens::Update();

    AnimationSystem::Update();
    // Comes after tweens and animation, so these methods see what both did in this frame.
    lifecycle.Run(Lifecycle::Hook::LATE_UPDATE);
    AnimationSystem::CatchUp();
    PhysicsWorld::Interpolate();

    Interface::FinishFrame();

    Rendering::DrawFrame();

    Service<AudioSystem>().Update(Time::UnscaledDelta());

    routines.Resume(RoutineScheduler::Phase::END_OF_FRAME);
    PhysicsWorld::EndFrame();
    // Held back until drawing and the end-of-frame routines are over. Requested scenes load after
    // that, so no scene is loaded in the middle of a frame.
    lifecycle.ReleaseDestroyed();
    Service<SceneLoader>().LoadRequested();
}

// Fixed updates run before the world steps, so what they change counts in this step; the routines
// resume after it and see its result.
void Application::StepPhysics() {
    Service<Lifecycle>().Run(Lifecycle::Hook::FIXED_UPDATE);
    PhysicsWorld::StepMain();
    Service<RoutineScheduler>().Resume(RoutineScheduler::Phase::PHYSICS_STEP);
}

const ApplicationOptions& Application::Options() { return currentOptions; }
std::string_view Application::Version() { return NUBBIN_VERSION; }
void Application::Quit() { quitting = true; }
bool Application::IsQuitting() { return quitting; }
bool Application::HasFocus() { return hasFocus; }
void Application::SetRunInBackground(bool run) { runInBackground = run; }

std::filesystem::path Application::UsualDataFolder() {
    if (auto dataHome = AbsoluteFolder(std::getenv("XDG_DATA_HOME"))) return *dataHome / DATA_FOLDER_NAME;
    const std::filesystem::path home = UserHome();
    // An empty home stays empty, since appending to it would give a relative folder. A home of
    // /home/me gives /home/me/.local/share/ and the folder name.
    return home.empty() ? home : home / ".local/share" / DATA_FOLDER_NAME;
}

void Application::ShowMessage(std::string_view title, std::string_view text) {
    // Fails at once where there is no display, and needs no window of the game's.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(),
                             TextLayout::BreakIntoLines(text, MESSAGE_COLUMNS).c_str(), nullptr);
}

void Application::SetFocus(bool focused) {
    // The flag changes before the event is raised, so handlers already read the new value from
    // HasFocus. Setting the same value again raises nothing.
    if (std::exchange(hasFocus, focused) != focused) OnFocusChanged(focused);
}
