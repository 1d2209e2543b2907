/*
 * Runs the tours that ScreenTour constants have registered, each in its own off-screen game, and
 * saves their pictures as PNG files in one folder. TakeScreens walks the tours in order of name,
 * builds a Studio from the arguments, sets the language and only then hands the Studio to the
 * visit. Snap gathers pictures and overflowing texts on that Studio, and TakeScreens adds them to
 * its totals before the Studio goes.
 */
#include "playtest/verbs/Screens.h"

#include <sstream>

#include "platform/render/Screenshot.h"
#include "platform/text/Strings.h"
#include "platform/text/Text.h"
#include "playtest/support/Verb.h"

Studio::Studio(ApplicationOptions options, std::filesystem::path folder)
    : Harness(std::move(options)), _folder(std::move(folder)) {}

void Studio::Snap(std::string_view name) {
    // All tours write to the same folder, so a picture's name has to be unique across tours, not
    // just within its own.
    Screenshot::Take().SavePng(_folder / fmt::format("{}.png", name));
    ++pictures;
    for (const auto& text : Text::FindOverflowing()) overflows.push_back(fmt::format("{}: {}", name, text->Path()));
}

namespace {

ApplicationOptions OptionsFor(const Arguments& arguments) {
    ApplicationOptions options = Harness::Headless();
    options.video = VideoMode::OFFSCREEN;
    options.seed = arguments.Number("seed", 1);
    char times = 0;
    std::istringstream size(arguments.Text("size", "1280x720"));
    if (!(size >> options.width >> times >> options.height) || times != 'x') throw UsageError("--size takes WxH");
    return options;
}

void SpeakLanguage(const std::string& code) {
    const auto languages = Strings::Languages();
    const auto language = std::ranges::find(languages, code, Strings::CodeOf);
    if (language == languages.end()) throw UsageError(fmt::format("there is no language \"{}\"", code));
    Strings::SetLanguage(*language);
}

Report TakeScreens(const Arguments& arguments) {
    if (arguments.Words().size() != 1) throw UsageError("screens needs a folder");
    const std::filesystem::path folder = arguments.Words().front();
    std::filesystem::create_directories(folder);

    int pictures = 0;
    std::size_t overflows = 0;
    std::size_t errors = 0;
    for (const auto& [name, visit] : ScreenTour::All()) {
        // This matches any part of the name: `--only battle` takes battle-turn, but also
        // hud-battle and map-from-battle.
        if (name.find(arguments.Text("only")) == std::string::npos) continue;
        fmt::print(stderr, "{}\n", name);
        Studio studio(OptionsFor(arguments), folder);
        SpeakLanguage(arguments.Text("language", "en"));
        Guard(nullptr, [&visit = visit, &studio] { visit(studio); });
        for (const auto& overflow : studio.overflows) fmt::print(stderr, "  overflow in {}\n", overflow);
        const auto logged = studio.Errors();
        // The set prints a repeated message once, while the total below counts each time it was
        // logged.
        for (const auto& error : std::set(logged.begin(), logged.end())) fmt::print(stderr, "  error: {}\n", error);
        pictures += studio.pictures;
        overflows += studio.overflows.size();
        errors += logged.size();
    }

    Report report;
    // Overflowing texts are printed and counted, but do not fail the report.
    report.failed = errors > 0;
    return report.Add("screens", pictures).Add("overflows", overflows).Add("errors", errors);
}

const Verb SCREENS("screens", "DIR [--size WxH] [--language CODE] [--only NAME]", TakeScreens);

}  // namespace
