/*
 * Builds all content, runs the audits over it, and fails if any of them finds an error. The errors
 * of every check are gathered in the audit's own list, then printed and counted.
 */
#include "platform/render/ArtAudit.h"
#include "platform/text/Strings.h"
#include "playtest/support/Verb.h"
#include "support/ContentRig.h"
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
    const ContentRig::Findings findings = ContentRig::Check();
    note(findings.errors);
    // Comes after the other checks, so that errors the game logged while they ran are included.
    note(game.Errors());
    for (const auto& error : audit.errors) fmt::print(stderr, "{}\n", error);

    Report counts;
    for (const auto& [kind, count] : findings.counts) counts.Add(kind, count);
    Report report;
    report.failed = !audit.errors.empty();
    return report.Add("errors", audit.errors.size())
        .Add("counts", counts)
        .Add("unusedComponents", audit.unusedComponents);
}

const Verb CONTENT("content", "", CheckContent);

}  // namespace
