#pragma once

#include "scenes/catalogue/MenuParts.h"

/// Room for a card's name and author, under its picture.
inline constexpr float mapCardCaption = 54;
/// Where no grid sets it. Five of them, with their gaps, span a 16:9 screen.
inline constexpr float mapCardWidth = 235;

/// The template of a map's card. `onClick` is given the card; `maptype` is the type of its list, and must outlast it.
Object& BuildMapCard(Object& content, const MenuParts& menu, const std::string& maptype,
                     std::function<void(Ref<Object>)> onClick);

/// Stands in for a map's picture.
Sprite NoMapPicture();
