/*
 * Sizes and places rectangles by rules. A group gathers the children that take part, measures them
 * as a block, aligns that block inside its padding and hands each child its area through place.
 * The same measurement, with the padding added, is the preferred size that a SizeFitter on the
 * object applies. Heights are measured upwards, so columns and grid rows start at yMax and
 * subtract.
 */
#include "engine/ui/layout.h"

#include "engine/scene/describe.h"

namespace corvane {
namespace {

constexpr Vec2 kTopLeft{0, 1};
/// Rounding must not make a layout resize its items, and so itself, over and over.
constexpr float kSizeTolerance = 0.01f;

void resize(UiRect& rect, Vec2 size) {
    if (distance(rect.size(), size) > kSizeTolerance) rect.setSize(size);
}

/// The length of `count` things in a line, given their lengths' sum.
float withGaps(float sum, int count, float gap) { return sum + gap * static_cast<float>(std::max(0, count - 1)); }

}  // namespace

void SizeFitter::describe(Type<SizeFitter>& type) { DESCRIBE_FIELDS(type, width, height); }

void SizeFitter::apply() {
    const Ref<Measurable> content = find<Measurable>();
    if (!content) return;
    // The height may depend on the width.
    if (width) resize(uiRect(), uiRect().size().withX(content->preferredSize().x));
    // Measured afresh, since a grid with neither count set picks its columns from the width just
    // given.
    if (height) resize(uiRect(), uiRect().size().withY(content->preferredSize().y));
}

void LayoutItem::describe(Type<LayoutItem>& type) { DESCRIBE_FIELDS(type, _ignored, _share); }

void LayoutItem::setIgnored(bool ignored) {
    _ignored = ignored;
    uiRect().invalidateLayout();
}

void LayoutGroup::describe(Type<LayoutGroup>& type) { DESCRIBE_FIELDS(type, _padding, _align); }

// Keeps the order of the children, which is the order they are laid out in. The pointers own
// nothing.
std::vector<UiRect*> LayoutGroup::items() const {
    std::vector<UiRect*> found;
    for (const SceneObject* child : object().childrenInPlace()) {
        const Ref<UiRect> rect = child->isActiveSelf() ? child->find<UiRect>() : nullptr;
        const Ref<LayoutItem> item = child->find<LayoutItem>();
        if (rect && !(item && item->isIgnored())) found.push_back(rect.get());
    }
    return found;
}

void LayoutGroup::place(UiRect& item, const Rect& area) const {
    const Rect own = uiRect().rect();
    item.setAnchors(kTopLeft, kTopLeft);
    resize(item, area.size());
    // From the group's top left corner to the item's pivot, with down as negative. If that corner
    // is at (-100, 50), an area of 40 by 40 from (-90, 0) with a centred pivot gives (-70, 20)
    // less the corner, so (30, -30).
    item.setAnchoredPosition(area.min() + area.size() * item.pivot() - Vec2{own.x, own.yMax()});
}

void LineLayout::describe(Type<LineLayout>& type) {
    type.base<LayoutGroup>();
    DESCRIBE_FIELDS(type, _spacing, _stretch, _equal);
}

float LineLayout::shareOf(const UiRect& item) const {
    const Ref<LayoutItem> settings = item.find<LayoutItem>();
    // An item's own share goes before the 1 that _equal gives, so a share of 2 gets twice the
    // length of its equal neighbours. 0 means that it keeps its length.
    return settings && settings->share() > 0 ? settings->share() : _equal ? 1 : 0;
}

Vec2 LineLayout::contentSize(const std::vector<UiRect*>& all) const {
    Vec2 size;
    for (const UiRect* item : all) {
        // Items with a share add no length, only their gaps. Their present length is the result of
        // an earlier layout, and counting it would leave less to share out the next time.
        if (shareOf(*item) == 0) size[_axis] += item->size()[_axis];
        size[1 - _axis] = std::max(size[1 - _axis], item->size()[1 - _axis]);
    }
    size[_axis] = withGaps(size[_axis], static_cast<int>(all.size()), _spacing);
    return size;
}

Vec2 LineLayout::preferredSize() const { return contentSize(items()) + padding().total(); }

void LineLayout::apply() {
    const std::vector<UiRect*> all = items();
    const Rect area = innerArea();
    float shares = 0;
    for (const UiRect* item : all) shares += shareOf(*item);

    Vec2 used = contentSize(all);
    // In a row 310 wide with gaps of 10, an item of 80 and two with shares 1 and 2 use 80 + 20,
    // which leaves 210: they get 70 and 140. If nothing is left, items with a share get length 0
    // and the others may stick out.
    const float spare = shares > 0 ? std::max(0.f, area.size()[_axis] - used[_axis]) : 0;
    used[_axis] += spare;
    const Rect line = alignment().place(used, area);

    float travelled = 0;
    for (UiRect* item : all) {
        Vec2 size = item->size();
        if (const float share = shareOf(*item); share > 0) size[_axis] = spare * share / shares;
        if (_stretch) size[1 - _axis] = area.size()[1 - _axis];

        // Only the position across the axis is kept from this. The one along it is replaced below.
        Rect slot = alignment().place(size, area);
        if (_axis == 0) {
            slot.x = line.x + travelled;
        } else {
            // A slot's y is its bottom edge, hence the item's own height comes off too.
            slot.y = line.yMax() - travelled - size.y;
        }
        place(*item, slot);
        travelled += size[_axis] + _spacing;
    }
}

void GridLayout::describe(Type<GridLayout>& type) {
    type.base<LayoutGroup>();
    DESCRIBE_FIELDS(type, _cellSize, _spacing, _columns, _rows);
}

void GridLayout::setCellSize(Vec2 size) {
    // Setting the same size again must not cause another layout.
    if (size != _cellSize) change(_cellSize, size);
}

int GridLayout::columnsFor(int itemCount) const {
    int count = _columns;
    // Rounded up, so _rows is a maximum: 7 items in 3 rows need 3 columns, while 5 items in 4 rows
    // need 2 and fill only 3 rows.
    if (count <= 0 && _rows > 0) count = (itemCount + _rows - 1) / _rows;
    // The last cell has no gap after it, so one gap is added to the width: 320 with cells of 100
    // and gaps of 10 gives 330 / 110, so 3. The tolerance keeps a width rounded just below 320
    // from losing a column. A cell and its gap must not add up to 0.
    if (count <= 0) count = floorToInt((innerArea().width + _spacing.x + kSizeTolerance) / (_cellSize.x + _spacing.x));
    // At least 1 even without items, because callers divide by it.
    return std::max(1, std::min(count, itemCount));
}

Vec2 GridLayout::contentSize(int itemCount) const {
    if (itemCount == 0) return {};
    const int across = columnsFor(itemCount);
    const int down = (itemCount + across - 1) / across;
    return {withGaps(_cellSize.x * static_cast<float>(across), across, _spacing.x),
            withGaps(_cellSize.y * static_cast<float>(down), down, _spacing.y)};
}

Vec2 GridLayout::preferredSize() const { return contentSize(static_cast<int>(items().size())) + padding().total(); }

void GridLayout::apply() {
    const std::vector<UiRect*> all = items();
    const int count = static_cast<int>(all.size());
    const int across = columnsFor(count);
    // The cells are aligned as one block, so a last row that isn't full is not centred by itself.
    const Rect block = alignment().place(contentSize(count), innerArea());
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, across);
        const Vec2 offset = (_cellSize + _spacing) * Vec2{static_cast<float>(column), static_cast<float>(row)};
        place(*all[static_cast<std::size_t>(i)],
              {block.x + offset.x, block.yMax() - offset.y - _cellSize.y, _cellSize.x, _cellSize.y});
    }
}

}  // namespace corvane
