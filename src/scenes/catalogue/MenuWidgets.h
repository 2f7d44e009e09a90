#pragma once

#include "game/catalogue/ListStatus.h"
#include "scenes/theme/Builders.h"

/// A spinner, "nothing here" and "could not be loaded", of which a list shows one. It fills its parent.
ListStatus& BuildListStatus(Object& parent);

/// Dims the course behind a page, and starts it with a row that holds a back button. Gives that row.
Object& BuildPageHeader(Object& page, const std::string& backName, float top, Ui::Action back);

/// Makes a button swell a little under the pointer.
void SwellOnHover(Button& button);
