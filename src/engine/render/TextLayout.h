#pragma once

#include <memory>
#include <string>

#include "engine/render/RichText.h"
#include "engine/render/Texture.h"

enum class Align { Start, Center, End };

struct TextStyle {
    float size = 22;  ///< Height of the em.
    Color color;
    int weight = 500;  ///< 400 is regular, 700 bold, 900 black.
    bool italic = false;
    Align align = Align::Start;
    bool wrap = false;  ///< Off, the text stays on one line whatever it holds.
    bool rich = false;  ///< Off, tags show literally: the safe default for text from outside.
    Color outline = Color::Clear();
    const char* family = "Inter";

    bool operator==(const TextStyle&) const = default;
};

/// Shaped text, in pixels, in any script that the installed fonts cover. Digits have equal widths.
class TextLayout {
public:
    /// What does not fit `limit` is wrapped, if the style allows, and then ends in an ellipsis. 0 is no limit.
    TextLayout(const std::string& text, const TextStyle& style, float scale = 1, Vec2 limit = {});

    /// Finds and opens the fonts that the first screens use, which the first text laid out would otherwise wait for.
    /// Meant for another thread while the window opens; no text may be laid out until it has returned.
    static void Prepare() noexcept;

    Vec2 Extent() const { return extent; }
    bool IsCutShort() const;

    /// Larger than the extent by `Margin` on every side, which leaves room for overhangs and the outline.
    Picture Rasterize() const;
    int Margin() const { return margin; }

    // For one line; `index` counts bytes.
    float CaretX(std::size_t index) const;
    std::size_t IndexAt(float x) const;

private:
    std::shared_ptr<struct _PangoLayout> layout;
    Color color, outline;
    Vec2 origin, extent;
    float outlineWidth;
    int margin;
};

/// A white icon of the Material Icons font, such as "settings". Tint it with the image's colour.
Sprite IconSprite(const std::string& name);

/// The flag of a two-letter region code, such as "TR". The sprite's name is the code.
Sprite FlagSprite(const std::string& region);
