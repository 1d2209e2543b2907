/*
 * Shows a set of page objects one at a time inside a container. The button handlers check the
 * bounds and then go through `ShowPage`, which derives the visible page, the counter and both
 * arrows from one index, so that these cannot drift apart.
 */
#include "hud/pause/HowToPlayController.h"

#include "frontend/input/Selection.h"
#include "platform/text/Text.h"
#include "platform/ui/Selectable.h"

void HowToPlayController::Describe(Fields<HowToPlayController>& fields) {
    using Self = HowToPlayController;
    fields.Add("howToPlayContainer", &Self::howToPlayContainer)
        .Add("pages", &Self::pages)
        .Add("pageText", &Self::pageText)
        .Add("prevButton", &Self::prevButton)
        .Add("nextButton", &Self::nextButton)
        .Method("ShowModal", &Self::ShowModal)
        .Method("CloseModal", &Self::CloseModal)
        .Method("NextButtonClicked", &Self::NextButtonClicked)
        .Method("NextButtonOrClose", &Self::NextButtonOrClose)
        .Method("PrevButtonClicked", &Self::PrevButtonClicked)
        .Method("PrevButtonOrClose", &Self::PrevButtonOrClose);
}
REGISTER_TYPE(HowToPlayController);

void HowToPlayController::ShowModal() {
    howToPlayContainer->SetActive(true);
    // Opening starts from the first page, wherever the reader left off.
    ShowPage(0);
}

void HowToPlayController::CloseModal() { howToPlayContainer->SetActive(false); }

void HowToPlayController::NextButtonClicked() {
    if (!IsOnLastPage()) ShowPage(_activePage + 1);
}

void HowToPlayController::PrevButtonClicked() {
    if (_activePage > 0) ShowPage(_activePage - 1);
}

// With 3 pages this closes the book at index 2 and turns the page at 0 and 1.
void HowToPlayController::NextButtonOrClose() { IsOnLastPage() ? CloseModal() : NextButtonClicked(); }

void HowToPlayController::PrevButtonOrClose() { _activePage == 0 ? CloseModal() : PrevButtonClicked(); }

void HowToPlayController::ShowPage(int page) {
    _activePage = page;
    for (int i = 0; i < std::ssize(pages); ++i) pages[i]->SetActive(i == page);
    // The index counts from 0 and the counter from 1, so index 1 of 4 pages reads "2/4".
    pageText->SetText(fmt::format("{}/{}", page + 1, pages.size()));
    prevButton->SetActive(page > 0);
    nextButton->SetActive(!IsOnLastPage());

    // The arrow that led to the first or the last page has just gone.
    const auto selected = Selection::Current();
    // A selection that is still active is kept, so the same arrow can be pressed again and again.
    if (!selected || selected->IsActive()) return;
    if (const auto control = howToPlayContainer->GetInChildren<Selectable>()) control->Select();
}
