/*
 * Divides one flat list of icons into pages and activates only those of the current page. Pages
 * are either computed from objectsPerPage or, once categories exist, read from the stored list of
 * page bounds. Every page change ends in ShowPage, which clamps the number and updates the icons,
 * title, first selectable and arrows; TurnTo also moves the selection. With the keys or the pad,
 * OnUpdate turns pages while the carousel has the focus. Links between icons are built for all
 * pages at once, so turning a page needs no rebuilding, but a change to the list does.
 */
#include "hud/widgets/ImageCarousel.h"

#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/SelectableObjectContainer.h"
#include "frontend/input/Selection.h"
#include "platform/input/Input.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace NubbinUI::LoadoutManager {

using UI::ControllerInputManager;

void ImageCarousel::Describe(Fields<ImageCarousel>& fields) {
    using Self = ImageCarousel;
    fields.Add("objectsPerPage", &Self::objectsPerPage)
        .Add("navigableIcons", &Self::navigableIcons)
        .Add("iconsPerRow", &Self::iconsPerRow)
        .Add("upArrow", &Self::upArrow)
        .Add("downArrow", &Self::downArrow)
        .Add("selectableParentEntity", &Self::selectableParentEntity)
        .Add("controllerButtonImageUp", &Self::controllerButtonImageUp)
        .Add("controllerButtonImageDown", &Self::controllerButtonImageDown)
        .Add("categoryText", &Self::categoryText);
}
REGISTER_TYPE(ImageCarousel);

void ImageCarousel::OnActivated() {
    Listen(ControllerInputManager::OnInputTypeChanged, &ImageCarousel::InputTypeChanged);
    Listen(upArrow->onClick, &ImageCarousel::ShowPreviousPage);
    Listen(downArrow->onClick, &ImageCarousel::ShowNextPage);
    // The glyphs are set now, as no change of input type may follow for a long time.
    InputTypeChanged();
}

void ImageCarousel::Initialize(Icons icons) {
    // The old icons go before the list is replaced; the other way round, the new ones would be
    // destroyed.
    DestroyIcons();
    _elements = std::move(icons);
    BuildNavigation();
    ShowPage(0);
}

void ImageCarousel::AddElement(Ref<SceneObject> icon) {
    _elements.push_back(icon);
    BuildNavigation();
    ShowPage(PageCount() - 1);
}

void ImageCarousel::RemoveElement(Ref<SceneObject> icon) {
    std::erase(_elements, icon);
    BuildNavigation();
    // The page is clamped again: with 5 to a page, removing the sixth icon while page 1 is shown
    // leads back to page 0.
    ShowPage(currentPage);
}

void ImageCarousel::ClearCategories() {
    DestroyIcons();
    _categoryPages.clear();
    SetFirstSelectable(nullptr);
}

void ImageCarousel::CreateCategory(const Icons& icons, std::string name) {
    // The new pages start behind the icons of earlier categories. With 5 to a page and 7 icons
    // present, a category of 6 gets the pages 7 to 12 and 12 to 13, both with the same title.
    // Links are not made here; BuildNavigationPreprocessedPages does that once the categories are
    // in place.
    int start = static_cast<int>(_elements.size());
    _elements.insert(_elements.end(), icons.begin(), icons.end());
    const int count = static_cast<int>(_elements.size());
    do {  // an empty category still gets its page
        const int end = std::min(start + objectsPerPage, count);
        _categoryPages.push_back({start, end, name});
        start = end;
    } while (start < count);
    ShowPage(0);
}

void ImageCarousel::DestroyIcons() {
    // The list is emptied before the first icon is destroyed, so it never holds icons that are on
    // their way out.
    for (const auto& icon : std::exchange(_elements, {})) {
        if (icon) icon->Destroy();
    }
}

int ImageCarousel::PageCount() const {
    if (!_categoryPages.empty()) return static_cast<int>(_categoryPages.size());
    // An empty list still has one page. With 5 to a page, 0 to 5 icons give one page and 6 give
    // two. objectsPerPage must be at least 1, since it divides here.
    return std::max(static_cast<int>(_elements.size()) - 1, 0) / objectsPerPage + 1;
}

ImageCarousel::Page ImageCarousel::PageAt(int page) const {
    const int count = static_cast<int>(_elements.size());
    Page bounds =
        _categoryPages.empty() ? Page{page * objectsPerPage, (page + 1) * objectsPerPage, {}} : _categoryPages.at(page);
    // The last page is often not full: with 7 icons and 5 to a page, page 1 runs from 5 to 7
    // rather than to 10.
    bounds.end = std::min(bounds.end, count);
    return bounds;
}

Ref<SceneObject> ImageCarousel::FirstIconOf(const Page& page) const {
    return page.start < page.end ? _elements[page.start] : nullptr;
}

void ImageCarousel::ShowPage(int page) {
    currentPage = Math::Clamp(page, 0, PageCount() - 1);
    const Page shown = PageAt(currentPage);
    for (int i = 0; i < std::ssize(_elements); ++i) {
        // Entries can be null, but they keep their place and so do not shift the others between
        // pages.
        if (_elements[i]) _elements[i]->SetActive(i >= shown.start && i < shown.end);
    }
    if (categoryText && !_categoryPages.empty()) categoryText->SetText(shown.title);
    SetFirstSelectable(FirstIconOf(shown));
    ResolveArrowState();
}

void ImageCarousel::TurnTo(int page) {
    if (page < 0 || page >= PageCount()) return;
    ShowPage(page);
    // The icon selected before is now hidden, so the selection has to move to the new page.
    SelectFirstVisibleObject();
}

void ImageCarousel::SelectFirstVisibleObject() {
    // RemoveAllElements leaves currentPage alone, so it can lie past the end of the list here.
    const auto first = FirstIconOf(PageAt(std::min(currentPage, PageCount() - 1)));
    // On an empty page the carousel itself takes the selection, or the pad could not turn away from it.
    if (const auto element = first ? first : selectableParentEntity) Selection::Set(element);
}

void ImageCarousel::SetFirstSelectable(Ref<SceneObject> icon) {
    // The container is optional; on an empty page it is given null.
    if (const auto hook = GetInChildren<ControllerSupport::SelectableObjectContainer>()) hook->selectableObject = icon;
}

void ImageCarousel::ResolveArrowState() {
    upArrow->Object().SetActive(currentPage > 0);
    downArrow->Object().SetActive(currentPage + 1 < PageCount());
}

void ImageCarousel::OnUpdate() {
    // Nothing needs hiding here, because InputTypeChanged has already put the glyphs away on the
    // change to a pointer.
    if (ControllerInputManager::IsPointerBased()) return;
    const bool focused = IsFocused();
    ShowGlyphs(focused);
    if (!focused) return;
    if (Input::WasPressed("CatalogPageLeft") && currentPage > 0) {
        ShowPreviousPage();
    } else if (Input::WasPressed("CatalogPageRight")) {
        ShowNextPage();
    }
}

void ImageCarousel::InputTypeChanged() { ShowGlyphs(!ControllerInputManager::IsPointerBased() && IsFocused()); }

bool ImageCarousel::IsFocused() const {
    const auto selected = Selection::Current();
    if (!selected) return false;
    // Without links the icons do not count as focus, and only the parent entity lets the pad turn
    // pages.
    return selected == selectableParentEntity || (navigableIcons && std::ranges::count(_elements, selected) > 0);
}

void ImageCarousel::ShowGlyphs(bool focused) {
    const auto show = [focused](Ref<Image> glyph, Ref<Button> arrow) {
        // The arrow's own active flag already tells whether there is a page in that direction, so
        // a glyph never points to a missing one.
        if (glyph) glyph->Object().SetActive(focused && arrow->Object().IsActiveSelf());
    };
    show(controllerButtonImageUp, upArrow);
    show(controllerButtonImageDown, downArrow);
}

void ImageCarousel::BuildNavigation() {
    if (!navigableIcons) return;
    for (int number = 0; number < PageCount(); ++number) {
        const Page page = PageAt(number);
        const auto at = [&](int i) -> Ref<Selectable> {
            // The bounds are checked before the list is read, since the neighbours asked for below
            // can be negative or past the end.
            const bool onPage = i >= page.start && i < page.end && _elements[i];
            return onPage ? _elements[i]->GetInChildren<Selectable>() : nullptr;
        };
        for (int i = page.start; i < page.end; ++i) {
            // An edge of the page has no link, and so leads on to the nearest control outside.
            if (const auto icon = at(i)) {
                // The links are the previous icon, the next, and those one row back and one row
                // on. With 7 to a row on a page from 0 to 10, icon 2 is linked to 1, 3, nothing
                // and 9. The next of icon 6 is 7, so the end of a row leads to the start of the
                // following one. The navigation mode is carried over.
                icon->navigation = {icon->navigation.mode, at(i - 1), at(i + 1), at(i - iconsPerRow),
                                    at(i + iconsPerRow)};
            }
        }
    }
}

}  // namespace NubbinUI::LoadoutManager
