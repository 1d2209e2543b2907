/*
 * A pager that keeps its place as a single index and works on scene objects bound by name through
 * `Describe`.
 */
#pragma once

#include "platform/scene/Component.h"

class Text;

/// Turns the pages of the how-to-play book.
class HowToPlayController : public Component {
public:
    static void Describe(Fields<HowToPlayController>& fields);

    Ref<SceneObject> howToPlayContainer;
    std::vector<Ref<SceneObject>> pages;
    Ref<Text> pageText;
    Ref<SceneObject> prevButton, nextButton;

    void ShowModal();
    void CloseModal();
    void NextButtonClicked();
    void NextButtonOrClose();
    void PrevButtonClicked();
    void PrevButtonOrClose();

private:
    // `std::ssize` is signed like the index, so no unsigned value enters the comparison.
    bool IsOnLastPage() const { return _activePage + 1 == std::ssize(pages); }
    void ShowPage(int page);

    int _activePage = 0;
};
