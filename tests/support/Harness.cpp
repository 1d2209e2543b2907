/*
 * Runs one application at a time for a test and drives it by hand. The constructor makes a new
 * data folder, takes over the global log and only then starts the application; the destructor
 * takes these down in reverse. All stepping of time ends in Step, and a relaunch keeps both the
 * folder and the lines logged so far.
 */
#include "support/Harness.h"

#include <random>

#include "platform/content/ContentLibrary.h"

namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::random_device device;
    while (true) {
        auto folder = std::filesystem::temp_directory_path() / fmt::format("nubbin-{:08x}", device());
        // False means that the name is taken, so the loop draws another number and does not share
        // a folder.
        if (std::filesystem::create_directory(folder)) return folder;
    }
}

}  // namespace

ApplicationOptions Harness::Headless() { return {.video = VideoMode::HEADLESS, .sound = SoundMode::SILENT, .seed = 1}; }

Harness::Harness(ApplicationOptions options) : _options(std::move(options)) {
    _options.dataFolder = MakeTemporaryFolder();
    Log::SetSink([this](Log::Level level, std::string_view text) { _log.push_back({level, std::string(text)}); });
    _application.emplace(_options);
}

Harness::~Harness() {
    _application.reset();
    Log::SetSink({});
    std::error_code ignored;
    std::filesystem::remove_all(_options.dataFolder, ignored);
}

// emplace destroys the old application before it builds the new one.
void Harness::Relaunch() { _application.emplace(_options); }

void Harness::Relaunch(ApplicationOptions options) {
    options.dataFolder = _options.dataFolder;
    _options = std::move(options);
    Relaunch();
}

void Harness::Step(int frames, float secondsEach) {
    for (int i = 0; i < frames; ++i) _application->Frame(secondsEach);
}

void Harness::Advance(float seconds) { Step(Math::RoundToInt(seconds / FRAME)); }

bool Harness::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last: 30 seconds allow
    // 1800 frames and 1801 tests.
    for (int framesLeft = Math::RoundToInt(seconds / FRAME); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Harness::LoadScene(std::string_view name) {
    Scenes::Load(name);
    Step(1, 0);
}

Ref<SceneObject> Harness::Place(std::string_view yaml) {
    auto roots = Service<ContentLibrary>().BuildRoots(Node::Parse(yaml, "placed"));
    // Taken before the roots are moved away; at() throws when the text holds none.
    const Ref<SceneObject> first = roots.at(0).get();
    Scenes::Active()->Admit(std::move(roots));
    return first;
}

void Harness::AddContent(std::string_view yaml) { Content::AddText(yaml, "added"); }

int Harness::TakeLogged(std::string_view text) {
    const auto contains = [text](const LogLine& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::erase_if(_log, contains));
}

std::vector<std::string> Harness::Errors() const {
    std::vector<std::string> errors;
    for (const auto& line : _log) {
        if (line.level == Log::Level::ERROR) errors.push_back(line.text);
    }
    return errors;
}
