#include "platform/render/ArtAudit.h"
#include "platform/text/Strings.h"
#include "playtest/support/Verb.h"
#include "support/Harness.h"

namespace {

Report CheckContent(const Arguments&) {
    Harness game;
    Content::Audit audit = Content::BuildEverything();
    const auto note = [&audit](const std::vector<std::string>& errors) {
        audit.errors.insert(audit.errors.end(), errors.begin(), errors.end());
    };
    note(Strings::Audit());
    note(FindColorsOutsidePalette(Application::Options().contentFolder / "art"));
    note(game.Errors());
    for (const auto& error : audit.errors) fmt::print(stderr, "{}\n", error);

    Report report;
    report.failed = !audit.errors.empty();
    return report.Add("errors", audit.errors.size()).Add("unusedComponents", audit.unusedComponents);
}

const Verb CONTENT("content", "", CheckContent);

}  // namespace
