#pragma once

#include <cstdint>
#include <vector>

namespace corvane {

struct Cell {
    int x = 0;
    int y = 0;

    Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Cell&) const = default;
};

/// The cells of a rectangle, column by column: the order in which the map is scanned and so draws its random numbers.
class CellRange {
public:
    /// From `first` up to, but not including, `end`.
    CellRange(Cell first, Cell end) : low(first), high(end) {}
    /// The square of cells at most `distance` away.
    static CellRange around(Cell centre, int distance) {
        return {{centre.x - distance, centre.y - distance}, {centre.x + distance + 1, centre.y + distance + 1}};
    }

    struct Iterator {
        Cell operator*() const { return at; }
        void operator++() {
            if (++at.y == endRow) at = {at.x + 1, firstRow};
        }
        bool operator==(const Iterator& other) const { return at == other.at; }

        Cell at;
        int firstRow;
        int endRow;
    };

    Iterator begin() const { return low.x < high.x && low.y < high.y ? Iterator{low, low.y, high.y} : end(); }
    Iterator end() const { return {{high.x, low.y}, low.y, high.y}; }

private:
    Cell low;
    Cell high;
};

template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int columnCount, int rowCount, const T& fill = {})
        : columns(columnCount > 0 ? columnCount : 0),
          rows(rowCount > 0 ? rowCount : 0),
          values(static_cast<std::size_t>(columns) * rows, fill) {}

    int width() const { return columns; }
    int height() const { return rows; }
    Cell centre() const { return {columns / 2, rows / 2}; }
    bool contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < columns && cell.y < rows; }
    CellRange cells() const { return {{0, 0}, {columns, rows}}; }

    T& operator[](Cell cell) { return values[static_cast<std::size_t>(cell.x) * rows + cell.y]; }
    const T& operator[](Cell cell) const { return values[static_cast<std::size_t>(cell.x) * rows + cell.y]; }
    T valueOr(Cell cell, const T& outside) const { return contains(cell) ? (*this)[cell] : outside; }
    /// Sets those cells of the range that lie inside the grid.
    void fill(const CellRange& range, const T& value) {
        for (const Cell cell : range) {
            if (contains(cell)) (*this)[cell] = value;
        }
    }

    bool operator==(const Grid&) const = default;

private:
    int columns = 0;
    int rows = 0;
    std::vector<T> values;
};

/// A grid of yes and no.
using FlagGrid = Grid<std::uint8_t>;

/// How many cells at most `distance` away, the cell itself included, are set or lie outside the grid.
inline int filledCount(const FlagGrid& grid, Cell cell, int distance) {
    int count = 0;
    for (const Cell near : CellRange::around(cell, distance)) count += grid.valueOr(near, true);
    return count;
}

}  // namespace corvane
