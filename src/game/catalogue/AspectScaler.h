#pragma once

#include "engine/ui/Layouts.h"

/// Gives the menu's grids as many columns as suit the shape of the screen.
class AspectScaler : public Component {
public:
    Ref<Grid> layoutGroup;
    Ref<Grid> seasonGroup;  ///< May be unset.
    int superwide = 1, widescreen = 1, halfflatscreen = 1, flatscreen = 1;

    void Start() override { Update(); }
    /// A window can change its shape at any time.
    void Update() override;

private:
    int ColumnsFor(float aspect) const;

    Size fittedTo;
};
