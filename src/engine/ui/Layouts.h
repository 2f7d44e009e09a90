#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Widget.h"

enum class Direction { Right, Down };

/// Lines the children up in a row or a column. A child whose size across the stack is 0 is stretched.
class Stack : public Layout {
public:
    explicit Stack(Direction direction, float spacing = 0, Insets padding = {})
        : direction(direction), spacing(spacing), padding(padding) {}

    Direction direction;
    float spacing;
    Insets padding;
    Align along = Align::Start;  ///< Where the children gather when they leave room. Start is left, or top.
    float growLimit = 0;         ///< The most that a growing child takes along the stack; 0 is no limit.
    Align across = Align::Center;

    Vec2 Measure(const std::vector<Widget*>& children, float width) override;
    void Arrange(const std::vector<Widget*>& children, Rect bounds) override;

private:
    int MainAxis() const { return direction == Direction::Right ? 0 : 1; }
    std::vector<Vec2> Sizes(const std::vector<Widget*>& children, Vec2 room) const;
    float Length(const std::vector<Vec2>& sizes) const;
};

/// Equal cells, row by row from the top left, that share the width between them.
class Grid : public Layout {
public:
    Grid(int columns, float cellAspect, float spacing = 0, Insets padding = {})
        : columns(columns), cellAspect(cellAspect), spacing(spacing), padding(padding) {}

    int columns;
    float cellAspect;  ///< Width over height.
    float spacing;
    Insets padding;
    float extraHeight = 0;  ///< Added to every cell, for a caption under a picture.

    Vec2 Measure(const std::vector<Widget*>& children, float width) override;
    void Arrange(const std::vector<Widget*>& children, Rect bounds) override;

private:
    int Columns() const { return std::max(columns, 1); }
    Vec2 Cell(float width) const;
};
