#pragma once

#include "engine/ui/Text.h"

/// Fills in the version line.
class VersionPrint : public Component {
public:
    Ref<Text> vText;

    void Start() override { StartRoutine(Print()); }

private:
    Routine Print();
};
