#pragma once

#include "platform/scene/Component.h"

class Button;
class Image;
class Text;

namespace NubbinUI::LoadoutManager {

/// Shows icons a page at a time, as a plain list or in named categories that each start on a page of their own.
/// Callers make the icons and put them in place; the carousel shows, hides and links them.
class ImageCarousel : public Component {
public:
    using Icons = std::vector<Ref<SceneObject>>;

    static void Describe(Fields<ImageCarousel>& fields);

    int objectsPerPage = 5;
    /// Whether the icons are linked for the keys and the pad.
    bool navigableIcons = false;
    int iconsPerRow = 7;
    int currentPage = 0;
    /// To the previous and the next page.
    Ref<Button> upArrow, downArrow;
    /// While this is selected, the pad turns the pages.
    Ref<SceneObject> selectableParentEntity;
    Ref<Image> controllerButtonImageUp, controllerButtonImageDown;
    Ref<Text> categoryText;

    const Icons& Elements() const { return _elements; }

    /// Destroys the former icons.
    void Initialize(Icons icons = {});
    /// Turns to the last page.
    void AddElement(Ref<SceneObject> icon);
    /// These two leave destroying to the caller.
    void RemoveElement(Ref<SceneObject> icon);
    void RemoveAllElements() { _elements.clear(); }

    /// Destroys all icons.
    void ClearCategories();
    void CreateCategory(const Icons& icons, std::string name);
    void BuildNavigationPreprocessedPages() { BuildNavigation(); }

    void ShowPage(int page);
    void ShowPreviousPage() { TurnTo(currentPage - 1); }
    void ShowNextPage() { TurnTo(currentPage + 1); }
    void SelectFirstVisibleObject();
    void InputTypeChanged();

private:
    /// The icons from `start` up to, but not including, `end`.
    struct Page {
        int start = 0;
        int end = 0;
        std::string title;
    };

    void OnActivated() override;
    void OnUpdate() override;

    int PageCount() const;
    Page PageAt(int page) const;
    Ref<SceneObject> FirstIconOf(const Page& page) const;
    void TurnTo(int page);
    void DestroyIcons();
    void SetFirstSelectable(Ref<SceneObject> icon);
    void ResolveArrowState();
    void ShowGlyphs(bool focused);
    bool IsFocused() const;
    void BuildNavigation();

    Icons _elements;
    /// Empty for a plain list.
    std::vector<Page> _categoryPages;
};

}  // namespace NubbinUI::LoadoutManager
