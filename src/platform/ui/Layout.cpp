/*
 * Queues layout rules and applies them in passes until none is left waiting. Layouts place
 * children through `RectTransform::Cover`, and `SizeToContent` sizes its own rectangle from
 * `ContentSize` or a graphic's preference. A changed rectangle queues the rules on its object and
 * its parent again, so sizes travel up and down the tree through the queue and not by direct
 * recursion. It comes to rest because an unchanged area queues nothing.
 */
#include "platform/ui/Layout.h"

#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "platform/ui/Graphic.h"

namespace {

/// A change travels one level of nesting a pass. Rules that need more than this contradict each other.
constexpr int MOST_PASSES = 64;

/// The rules that wait to be applied.
struct PendingRules {
    std::vector<Ref<LayoutRule>> rules;
};

float GrowthOf(const SceneObject& child) {
    const auto item = child.Get<LayoutItem>();
    return item ? item->grow : 0;
}

/// The size that a child would have if its parent did not stretch it.
Vec2 NaturalSize(const RectTransform& item) {
    const auto fitter = item.Get<SizeToContent>();
    return fitter && fitter->IsEnabled() ? fitter->WantedSize() : item.Size();
}

}  // namespace

void LayoutRule::InvalidateOn(const SceneObject& object) {
    for (const auto& rule : object.GetAll<LayoutRule>()) rule->Invalidate();
}

void LayoutRule::Invalidate() {
    // The flag keeps a rule in the queue once, however many changes ask for it.
    if (_pending || Object().IsTemplate()) return;
    _pending = true;
    Service<PendingRules>().rules.emplace_back(this);
}

void LayoutRule::ApplyPending() {
    auto& pending = Service<PendingRules>().rules;
    for (int pass = 0; !pending.empty(); ++pass) {
        // Takes the whole batch out first, since applying a rule may add to the queue. What is
        // added waits for the next pass.
        const auto rules = std::exchange(pending, {});
        for (const auto& rule : rules) {
            if (!rule) continue;
            // Cleared before `Apply`, so that a rule whose own work changes its input can queue
            // itself again.
            rule->_pending = false;
            // Passes 0 to 63 apply rules. The next one reports and drops what is left, which
            // empties the queue and ends the loop.
            if (pass == MOST_PASSES) {
                Log::Error("The layout of {} does not come to rest.", rule->Path());
            } else if (rule->IsEnabled() && !rule->IsDestroyed()) {
                rule->Apply();
            }
        }
    }
}

void Layout::Describe(Fields<Layout>& fields) { fields.Add("padding", &Layout::padding).Add("align", &Layout::align); }

bool Layout::Places(const SceneObject& child) {
    const auto item = child.Get<LayoutItem>();
    return child.IsActiveSelf() && !(item && item->ignore);
}

// The pointers are borrowed for the current calculation and are not to be kept.
std::vector<RectTransform*> Layout::Items() const {
    std::vector<RectTransform*> items;
    Object().ForEachChild([&items](const SceneObject& child) {
        if (!Places(child)) return;
        if (const auto rect = child.Get<RectTransform>()) items.push_back(rect.Get());
    });
    return items;
}

void Layout::Apply() {
    Arrange(padding.Shrink(Rect().Area()));
    // Placing may change what the content needs, so the fitter measures again in a later pass.
    if (const auto fitter = Get<SizeToContent>()) fitter->Invalidate();
}

void LayoutItem::Describe(Fields<LayoutItem>& fields) {
    fields.Add("ignore", &LayoutItem::ignore).Add("grow", &LayoutItem::grow);
}
REGISTER_TYPE(LayoutItem);

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Base<Layout>()
        .Add("spacing", &LineLayout::spacing)
        .Add("stretch", &LineLayout::stretch)
        .Add("reverse", &LineLayout::reverse);
}
REGISTER_TYPE(RowLayout);
REGISTER_TYPE(ColumnLayout);

Vec2 LineLayout::ContentSize() const {
    const auto items = Items();
    Vec2 size(0);
    for (const RectTransform* item : items) {
        const Vec2 natural = NaturalSize(*item);
        // A growing child adds no length of its own, but its gap and its size across still count.
        // Children 50 and 80 long plus a growing one, with spacing 10, need 150.
        if (GrowthOf(item->Object()) <= 0) size[_along] += natural[_along];
        if (item != items.front()) size[_along] += spacing;
        size[_across] = std::max(size[_across], natural[_across]);
    }
    return size + padding.Total();
}

// Must agree with what `Arrange` overwrites: `SizeToContent` leaves these axes alone, and
// otherwise the two would keep undoing each other.
bool LineLayout::Sizes(const SceneObject& child, int axis) const {
    return Places(child) && (axis == _along ? GrowthOf(child) > 0 : stretch);
}

void LineLayout::Arrange(const Bounds& area) {
    auto items = Items();
    // The walk below goes from low to high, which for a column is from its last child to its first.
    if (reverse != (_along == Y_AXIS)) std::ranges::reverse(items);

    float totalGrowth = 0;
    // Starts with one extra spacing because the loop takes one off per item, though n items have n
    // - 1 gaps. With length 300, spacing 10, fixed items of 50 and 80 and one that grows, 310 - 60
    // - 90 - 10 leaves 150.
    float spare = area.Size()[_along] + spacing;
    for (const RectTransform* item : items) {
        const float growth = GrowthOf(item->Object());
        totalGrowth += growth;
        spare -= spacing + (growth > 0 ? 0 : item->Size()[_along]);
    }

    Vec2 corner = area.min;
    // Alignment matters along the line only if nothing grows, as growing items use up the room. A
    // negative remainder is shared too: at 0.5 the items stick out equally at both ends.
    if (totalGrowth <= 0) corner[_along] += spare * align.min[_along];
    for (RectTransform* item : items) {
        Vec2 size = item->Size();
        const float growth = GrowthOf(item->Object());
        // Growths of 1 and 3 split a remainder of 150 into 37.5 and 112.5. If the fixed items
        // already overflow, growing ones get 0, not a negative length.
        if (growth > 0) size[_along] = std::max(spare, 0.0f) * growth / totalGrowth;
        if (stretch) size[_across] = area.Size()[_across];
        corner[_across] = area.min[_across] + (area.Size()[_across] - size[_across]) * align.min[_across];
        item->Cover(corner, size);
        corner[_along] += size[_along] + spacing;
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Base<Layout>()
        .Add("cell", &GridLayout::cell)
        .Add("spacing", &GridLayout::spacing)
        .Add("columns", &GridLayout::columns);
}
REGISTER_TYPE(GridLayout);

Vec2 GridLayout::ContentSize() const { return BlockSize(static_cast<int>(Items().size())) + padding.Total(); }

void GridLayout::Arrange(const Bounds& area) {
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const int perRow = ColumnsFor(count);
    const Vec2 block = BlockSize(count);
    // The bottom left of the top left cell. Rows then go down, so row numbers are negated below:
    // with four columns, item 5 is in column 1, one row down.
    const Vec2 first = area.min + (area.Size() - block) * align.min + Vec2(0, block.y - cell.y);
    for (int i = 0; i < count; ++i) items[i]->Cover(first + (cell + spacing) * Vec2(i % perRow, -(i / perRow)), cell);
}

int GridLayout::ColumnsFor(int count) const {
    constexpr float ROUNDING = 1e-3f;
    // The extra spacing makes up for the last column having no gap after it. A width of 300 with
    // 64 wide cells and spacing 10 gives 310 / 74, so four columns.
    const float room = Rect().Width() - padding.Total().x + spacing.x;
    // The small addition keeps a width that fits exactly from losing a column to rounding.
    const int most = columns > 0 ? columns : Math::FloorToInt(room / (cell.x + spacing.x) + ROUNDING);
    // At least 1, even in a rectangle narrower than a cell, because callers divide by it.
    return std::max(std::min(most, count), 1);
}

Vec2 GridLayout::BlockSize(int count) const {
    if (count == 0) return {0, 0};
    const int perRow = ColumnsFor(count);
    // Rounds up: five items in four columns take two rows.
    const int rows = (count + perRow - 1) / perRow;
    return (cell + spacing) * Vec2(perRow, rows) - spacing;
}

void SizeToContent::Describe(Fields<SizeToContent>& fields) {
    fields.Add("width", &SizeToContent::width)
        .Add("height", &SizeToContent::height)
        .Add("minimum", &SizeToContent::minimum)
        .Add("maximum", &SizeToContent::maximum);
}
REGISTER_TYPE(SizeToContent);

Vec2 SizeToContent::WantedSize() const {
    Vec2 size = Rect().Size();
    if (const auto layout = Get<Layout>()) {
        const Vec2 content = layout->ContentSize();
        if (width) size.x = Limit(content.x, X_AXIS);
        if (height) size.y = Limit(content.y, Y_AXIS);
    } else if (const auto graphic = Get<Graphic>()) {
        if (width) size.x = Limit(graphic->PreferredWidth(), X_AXIS);
        // Height depends on width, so it is asked for at the width the rectangle will really have:
        // the parent's if that decides, else the limited one from above.
        if (height) size.y = Limit(graphic->PreferredHeight(IsOverruled(X_AXIS) ? Rect().Width() : size.x), Y_AXIS);
    }
    return size;
}

void SizeToContent::Apply() {
    const Vec2 wanted = WantedSize();
    Rect().SetSize({IsOverruled(X_AXIS) ? Rect().Width() : wanted.x, IsOverruled(Y_AXIS) ? Rect().Height() : wanted.y});

    const auto parent = Object().Parent();
    // A parent that stretches this object may leave its area unchanged, so `Place` would report
    // nothing, yet the parent's `ContentSize` reads the wanted size. Telling it only on a change
    // lets the passes end.
    if (std::exchange(_lastWanted, wanted) != wanted && parent) InvalidateOn(*parent);
}

bool SizeToContent::IsOverruled(int axis) const {
    const auto parent = Object().Parent();
    const auto layout = parent ? parent->Get<Layout>() : nullptr;
    return layout && layout->IsEnabled() && layout->Sizes(Object(), axis);
}

float SizeToContent::Limit(float length, int axis) const {
    // The minimum is applied last and wins: 500 with maximum 300 and minimum 320 gives 320.
    return std::max(maximum[axis] > 0 ? std::min(length, maximum[axis]) : length, minimum[axis]);
}
