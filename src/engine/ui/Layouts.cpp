/*
 * Computes sizes and places for children in a stack or a grid. Measuring and arranging share the
 * same helpers, Sizes for the stack and Cell for the grid, so the size asked for agrees with the
 * one laid out when the width is the same. Offsets are counted right and down from the top left
 * and turned into y-up rectangles at the last step.
 */
#include "engine/ui/Layouts.h"

namespace {

// Depends on the enumerators' numbers: 0, 1 and 2 put none, half or all of the spare room ahead of
// the content.
float Fraction(Align align) { return static_cast<float>(align) / 2; }

/// `offset` runs right and down from the top left of `area`.
Rect FromTopLeft(Rect area, Vec2 offset, Vec2 extent) {
    const Vec2 min(area.min.x + offset.x, area.max.y - offset.y - extent.y);
    return {min, min + extent};
}

}  // namespace

float Stack::Length(const std::vector<Vec2>& sizes) const {
    // Starts one gap short, since the loop adds a gap per child. Three children of 10 with a
    // spacing of 5 make 40.
    float length = sizes.empty() ? 0 : -spacing;
    for (Vec2 size : sizes) length += size[MainAxis()] + spacing;
    return length;
}

// Fixed children are measured first, then growing ones share what is left. In a row 310 long with
// a spacing of 10, a fixed child of 80 leaves 210, which children growing by 1 and 2 split into 70
// and 140.
std::vector<Vec2> Stack::Sizes(const std::vector<Widget*>& children, Vec2 room) const {
    const int axis = MainAxis();
    std::vector<Vec2> sizes;
    float shares = 0;
    for (Widget* child : children) {
        // No room along the stack means that its length is still open, so growing children are
        // then measured like the others.
        const bool grows = child->grow > 0 && room[axis] > 0;
        // A growing child of a row is measured below, once its width is known.
        sizes.push_back(grows && axis == 0 ? Vec2(0) : child->Measure(axis == 1 ? room.x : 0));
        if (grows) sizes.back()[axis] = 0;
        if (grows) shares += child->grow;
    }

    const float spare = std::max(room[axis] - Length(sizes), 0.f);
    for (std::size_t i = 0; i < children.size() && shares > 0; ++i) {
        if (children[i]->grow <= 0) continue;
        sizes[i][axis] = spare * children[i]->grow / shares;
        // What the limit cuts off is not handed to the other children; it stays spare, and Arrange
        // places it by `along`.
        if (growLimit > 0) sizes[i][axis] = std::min(sizes[i][axis], growLimit);
        if (axis == 0) sizes[i].y = children[i]->Measure(sizes[i].x).y;
    }
    return sizes;
}

Vec2 Stack::Measure(const std::vector<Widget*>& children, float width) {
    // A column gets a room of 0 along its axis and so reports natural heights. A row offered a
    // width lets its children grow into it.
    const std::vector<Vec2> sizes = Sizes(children, {std::max(width - padding.Total().x, 0.f), 0});
    Vec2 content;
    for (Vec2 size : sizes) content = glm::max(content, size);
    content[MainAxis()] = Length(sizes);
    return content + padding.Total();
}

void Stack::Arrange(const std::vector<Widget*>& children, Rect bounds) {
    const int axis = MainAxis(), cross = 1 - axis;
    const Rect area = padding.Inside(bounds);
    const Vec2 room = area.Extent();
    const std::vector<Vec2> sizes = Sizes(children, room);

    Vec2 offset;
    offset[axis] = (room[axis] - Length(sizes)) * Fraction(along);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 size = sizes[i];
        if (size[cross] <= 0 || size[cross] > room[cross]) size[cross] = room[cross];
        offset[cross] = (room[cross] - size[cross]) * Fraction(across);
        children[i]->Arrange(FromTopLeft(area, offset, size));
        offset[axis] += size[axis] + spacing;
    }
}

Vec2 Grid::Cell(float width) const {
    // The added spacing makes up for the last column having no gap: 320 wide with 3 columns and a
    // spacing of 10 gives 330 / 3 - 10 = 100.
    const float cellWidth = std::max((width - padding.Total().x + spacing) / Columns() - spacing, 0.f);
    return {cellWidth, cellWidth / cellAspect + extraHeight};
}

Vec2 Grid::Measure(const std::vector<Widget*>& children, float width) {
    if (children.empty()) return {width, 0};
    // Rounds up: 7 children in 3 columns need 9 / 3 = 3 rows.
    const int rows = (static_cast<int>(children.size()) + Columns() - 1) / Columns();
    return {width, rows * (Cell(width).y + spacing) - spacing + padding.Total().y};
}

void Grid::Arrange(const std::vector<Widget*>& children, Rect bounds) {
    const Vec2 cell = Cell(bounds.Extent().x);
    for (int i = 0; Widget * child : children) {
        child->Arrange(
            FromTopLeft(padding.Inside(bounds), Vec2(i % Columns(), i / Columns()) * (cell + spacing), cell));
        ++i;
    }
}
