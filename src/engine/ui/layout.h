#pragma once

#include <vector>

#include "engine/ui/placement.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

/// A component that knows how much room its content wants.
class Measurable {
public:
    virtual Vec2 preferredSize() const = 0;

protected:
    ~Measurable() = default;
};

/// Sizes or places rectangles while it is enabled. It runs only after a change, by the end of the frame.
class LayoutRule : public UiComponent {
public:
    virtual void apply() = 0;

protected:
    void onEnable() override { uiRect().invalidateLayout(); }
};

/// Gives its rectangle the preferred size of the text or layout on the same object.
class SizeFitter : public LayoutRule {
public:
    static void describe(Type<SizeFitter>& type);

    void apply() override;

private:
    bool width = false;
    bool height = false;
};

/// How the layout of the parent treats this object.
class LayoutItem : public UiComponent {
public:
    static void describe(Type<LayoutItem>& type);

    bool isIgnored() const { return _ignored; }
    void setIgnored(bool ignored);
    /// Above 0, its length in a row or column is this share of what the other items leave.
    float share() const { return _share; }

private:
    bool _ignored = false;
    float _share = 0;
};

/// Places the active children, and anchors them to its top left corner.
class LayoutGroup : public LayoutRule, public Measurable {
public:
    static void describe(Type<LayoutGroup>& type);

    const Insets& padding() const { return _padding; }
    void setPadding(const Insets& value) { change(_padding, value); }

protected:
    std::vector<UiRect*> items() const;
    /// The rectangle inside the padding.
    Rect innerArea() const { return _padding.shrink(uiRect().rect()); }
    const Alignment& alignment() const { return _align; }
    void place(UiRect& item, const Rect& area) const;

    template <class Value>
    void change(Value& field, const Value& value) {
        field = value;
        uiRect().invalidateLayout();
    }

private:
    Insets _padding;
    Alignment _align;
};

/// Lines the children up along one axis. They keep their sizes unless told otherwise.
class LineLayout : public LayoutGroup {
public:
    static void describe(Type<LineLayout>& type);

    float spacing() const { return _spacing; }
    void setSpacing(float value) { change(_spacing, value); }

    Vec2 preferredSize() const override;
    void apply() override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    float shareOf(const UiRect& item) const;
    Vec2 contentSize(const std::vector<UiRect*>& all) const;

    int _axis;
    float _spacing = 0;
    /// The children fill the layout across its axis.
    bool _stretch = false;
    /// The children share the length equally.
    bool _equal = false;
};

/// Left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// Top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Puts the children into equal cells, row by row. With neither count set, a row holds as many as fit.
class GridLayout : public LayoutGroup {
public:
    static void describe(Type<GridLayout>& type);

    Vec2 cellSize() const { return _cellSize; }
    void setCellSize(Vec2 size);
    Vec2 spacing() const { return _spacing; }
    void setSpacing(Vec2 value) { change(_spacing, value); }
    int columns() const { return _columns; }
    void setColumns(int count) { change(_columns, count); }
    /// Counts only while `columns` is 0.
    void setRows(int count) { change(_rows, count); }

    Vec2 preferredSize() const override;
    void apply() override;

private:
    int columnsFor(int itemCount) const;
    Vec2 contentSize(int itemCount) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing;
    int _columns = 0;
    int _rows = 0;
};

}  // namespace corvane
