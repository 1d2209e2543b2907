#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

/// A fresh application in a throw-away data folder, with frames stepped by hand and its log captured. It starts with
/// the game's real content and an empty scene. Tests and playtests both stand on it.
class Harness {
public:
    static constexpr float FRAME = 1.0f / 60;

    struct LogLine {
        Log::Level level;
        std::string text;
    };

    /// No window, no sound, seed 1.
    static ApplicationOptions Headless();

    explicit Harness(ApplicationOptions options = Headless());
    ~Harness();

    /// Ends the application and starts another on the same data folder, with other options if given.
    void Relaunch();
    void Relaunch(ApplicationOptions options);
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }

    void Step(int frames = 1, float secondsEach = FRAME);
    /// Steps frames for that much real time.
    void Advance(float seconds);
    /// Steps frames until the condition holds; false when the real time ran out first.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Loads a scene at once; its first runs come with the next frame.
    void LoadScene(std::string_view name);
    /// Adds objects, written as the roots of a scene, to the active scene, and gives the first.
    Ref<SceneObject> Place(std::string_view yaml);
    /// Adds a content file with any sections.
    void AddContent(std::string_view yaml);

    const std::vector<LogLine>& LogLines() const { return _log; }
    /// Removes the lines that contain the text, and counts them. This is how a test expects an error.
    int TakeLogged(std::string_view text);
    std::vector<std::string> Errors() const;
    void ClearLog() { _log.clear(); }

private:
    ApplicationOptions _options;
    std::vector<LogLine> _log;
    std::optional<Application> _application;
};
