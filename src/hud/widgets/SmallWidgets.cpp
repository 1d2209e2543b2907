/*
 * Collects small components that mostly do their work once, at creation or first run.
 * PlatformSpecificToggle switches objects by host, ToggleOptionBackgroundImage stripes rows, and
 * two others fill in a label. OpenUrl waits for a call, and VersionDisplay also watches a key on
 * every update.
 */
#include "hud/widgets/SmallWidgets.h"

#include "platform/core/Host.h"
#include "platform/input/Input.h"
#include "platform/storage/Links.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "run/startup/StatsController.h"

void PlatformSpecificToggle::Describe(Fields<PlatformSpecificToggle>& fields) {
    using Self = PlatformSpecificToggle;
    fields.Add("show", &Self::show)
        .Add("when", &Self::when)
        .Add("platform", &Self::platform)
        .Add("targetObjs", &Self::targetObjs);
}
REGISTER_TYPE(PlatformSpecificToggle);

void PlatformSpecificToggle::OnCreated() {
    // Without a match the objects stay as they are; the opposite of `show` is not applied. With
    // `show` false, `when` true and WEB, the targets are hidden on the web and untouched
    // elsewhere.
    if (Matches() != when) return;
    if (targetObjs.empty()) Object().SetActive(show);
    for (const auto& target : targetObjs) target->SetActive(show);
}

bool PlatformSpecificToggle::Matches() const {
    switch (platform) {
        // Decided by exclusion, so it takes in every host that is neither console nor mobile,
        // whereas PC_STANDALONE accepts DESKTOP alone.
        case Platform::PC: return !Host::IsConsole() && !Host::IsMobile();
        case Platform::PC_STANDALONE: return Host::Current == Host::Kind::DESKTOP;
        case Platform::CONSOLE: return Host::IsConsole();
        case Platform::MOBILE: return Host::IsMobile();
        case Platform::WEB: return Host::Current == Host::Kind::WEB;
        case Platform::IOS: break;
    }
    return false;
}

void OpenUrl::Describe(Fields<OpenUrl>& fields) { fields.Add("url", &OpenUrl::url).Method("Open", &OpenUrl::Open); }
REGISTER_TYPE(OpenUrl);

void OpenUrl::Open() { OpenLink(url); }

REGISTER_TYPE(ToggleOptionBackgroundImage);

void ToggleOptionBackgroundImage::OnFirstRun() {
    bool striped = true;
    for (const auto& row : Object().Children()) {
        const auto background = row->Get<Image>();
        // Skipped rows don't flip the stripe, so the visible ones still alternate. With the second
        // of four rows hidden, the first is striped, the third plain and the fourth striped.
        if (!row->IsActiveSelf() || !background) continue;
        background->SetEnabled(striped);
        striped = !striped;
    }
}

REGISTER_TYPE(UpdateEnemiesKilledText);

// Reads the count once, so later changes to it don't reach the label. Without an object tagged
// Stats the label keeps its text.
void UpdateEnemiesKilledText::OnFirstRun() {
    const auto stats = Scenes::FindWithTag("Stats");
    if (!stats) return;
    const int killed = stats->Get<StatsController>()->NumEnemiesKilled;
    Get<Text>()->SetText(Strings::Translate("Widgets/enemies_killed", {{"COUNT", std::to_string(killed)}}));
}

namespace UI {

REGISTER_TYPE(VersionDisplay);

void VersionDisplay::OnFirstRun() {
    const auto text = Get<Text>();
    // Takes over the label's initial state, so that the first F6 reverses what is on screen.
    shouldDisplay = text->IsEnabled();
    text->SetText(fmt::format("v{}", Application::Version()));
}

void VersionDisplay::OnUpdate() {
    if (!Input::WasKeyPressed(Key::F6)) return;
    shouldDisplay = !shouldDisplay;
    Get<Text>()->SetEnabled(shouldDisplay);
}

}  // namespace UI
