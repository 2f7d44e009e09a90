/*
 * Fills PlayerRanksSO with twelve badges and their colours, and builds the picture and number that
 * show one.
 */
#include "scenes/player/LevelBadges.h"

#include "game/player/PlayerRanksSO.h"
#include "scenes/theme/Builders.h"

void ShipLevelBadges() {
    Asset<Kestro::SO::PlayerRanksSO>::Ship([](Kestro::SO::PlayerRanksSO& ranks) {
        // In the order of the badges that tools/make-player-art draws.
        for (const std::uint32_t rgb : {0xE8ECF8, 0x4CD97B, 0x2FD6C8, 0x4DA8FF, 0xA67CFF, 0xFF7AC8, 0xFF6B6B, 0xFF9A3D,
                                        0xE0A06A, 0xB9C8E8, 0xFFD24A, 0x7DF0FF}) {
            // The size before the push is the file's number, so the names run from 0 to 11. Both
            // lists grow together, and one index fits both.
            ranks.levelSprites.push_back(Texture::Load(fmt::format("art/badges/{}.svg", ranks.levelSprites.size())));
            ranks.particleColors.push_back(Color::Hex(rgb));
        }
    });
}

// Number and margins scale with the badge: at 34 the text is 12.92 high, with 5.78 free at each
// side.
BadgeParts BuildLevelBadge(Object& parent, const std::string& name, float size) {
    Image& image = Ui::Art(parent, name, {}, Vec2(size));
    Text& number =
        Ui::Label(image.Owner(), name + "Number", "", {.size = size * 0.38f, .weight = 900, .align = Align::Center});
    number.Area().Fill({size * 0.17f, 0});
    return {image, number};
}
