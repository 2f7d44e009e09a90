/*
 * Shapes text with Pango and paints it with Cairo. The `TextLayout` constructor does all the
 * shaping and measuring, so `Rasterize` and the caret methods only read a finished layout. Icons
 * and flags are short texts in special fonts, wrapped in lazy sprites that are laid out only when
 * their pixels are needed.
 */
#include "engine/render/TextLayout.h"

#include <pango/pangocairo.h>

#include <map>

#include "engine/core/ProcessWide.h"
#include "engine/data/Strings.h"
#include "engine/render/CairoSheet.h"

namespace {

/// More than any screen can show; bounds what a hostile text can cost.
constexpr std::size_t longestText = 4000;

// Made by the first caller and then kept. Nothing here locks it, which is why `Prepare` must have
// returned before another thread lays text out.
PangoContext* SharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        // With metric hinting and position rounding both off, glyph advances stay fractional, so
        // widths grow in step with the scale.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return context;
}

int Units(float pixels) { return pango_units_from_double(pixels); }
float Pixels(int units) { return static_cast<float>(pango_units_to_double(units)); }
// Pango takes 16 bits a channel and reads an alpha of 0 as unset, so the lowest value is 1: fully
// transparent ink would otherwise come out opaque.
guint16 Channel(float value) { return static_cast<guint16>(std::clamp(value * 65535, 1.f, 65535.f)); }

void SetFont(PangoLayout* layout, const TextStyle& style, float scale) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, (std::string(style.family) + ",WenQuanYi Micro Hei").c_str());
    pango_font_description_set_weight(font, static_cast<PangoWeight>(style.weight));
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(font, Units(std::max(style.size * scale, 1.f)));
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

void SetText(PangoLayout* layout, const RichText& text, float scale) {
    PangoAttrList* attributes = pango_attr_list_new();
    // Without "calt", which would turn a typed "->" into an arrow.
    pango_attr_list_insert(attributes, pango_attr_font_features_new("tnum=1,calt=0"));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    for (const RichText::Run& run : text.runs) {
        // An attribute covers the whole text unless given a range, as the two above do. A run
        // narrows its own to its bytes, and the list then owns it.
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(run.begin);
            attribute->end_index = static_cast<guint>(run.end);
            pango_attr_list_insert(attributes, attribute);
        };
        if (run.look.bold) add(pango_attr_weight_new(PANGO_WEIGHT_ULTRABOLD));
        if (run.look.size) add(pango_attr_size_new_absolute(Units(*run.look.size * scale)));
        if (const auto color = run.look.color) {
            add(pango_attr_foreground_new(Channel(color->r), Channel(color->g), Channel(color->b)));
            add(pango_attr_foreground_alpha_new(Channel(color->a)));
        }
    }
    pango_layout_set_text(layout, text.plain.data(), static_cast<int>(text.plain.size()));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

Sprite GlyphSprite(const std::string& name, const std::string& text, const char* family) {
    static ProcessWide<std::map<std::string, Sprite>> made;
    Sprite& sprite = (*made)[text];
    if (!sprite)
        sprite = Texture::Lazy(name, [text, family] {
            const TextLayout layout(text, {.size = 96, .weight = 400, .family = family});
            const Picture padded = layout.Rasterize();
            Picture glyph(padded.size - 2 * layout.Margin());
            // Cuts the margin off row by row, at 4 bytes a pixel. At size 96 it is 19 + 2 = 21
            // pixels, so the glyph starts 21 rows down and 21 pixels in.
            for (int y = 0; y < glyph.size.y; ++y)
                std::copy_n(&padded.rgba[((y + layout.Margin()) * padded.size.x + layout.Margin()) * 4],
                            glyph.size.x * 4, &glyph.rgba[y * glyph.size.x * 4]);
            return glyph;
        });
    return sprite;
}

}  // namespace

void TextLayout::Prepare() noexcept {
    try {
        // Constructing a layout is enough, since measuring it makes Pango load the font. 500 is
        // the default weight and 800 that of bold runs.
        for (const int weight : {500, 800}) TextLayout("Stridefall 0123456789", {.weight = weight});
        TextLayout("settings", {.family = "Material Icons"});
        TextLayout(Strings::FromCodePoints(U"\U0001F1EC\U0001F1E7"), {.family = "Noto Color Emoji"});
    } catch (const std::exception&) {
        // Then the first text finds them itself.
    }
}

TextLayout::TextLayout(const std::string& text, const TextStyle& style, float scale, Vec2 limit)
    : layout(pango_layout_new(SharedContext()), g_object_unref),
      color(style.color),
      outline(style.outline),
      outlineWidth(std::max(2.f, style.size * 0.16f) * scale),
      margin(static_cast<int>(style.size * scale * 0.2f) + 2) {
    std::string shown = text.size() > longestText ? Strings::Cut(text, longestText) : text;
    if (!style.wrap) shown = Strings::OneLine(shown);
    SetFont(layout.get(), style, scale);
    SetText(layout.get(), style.rich ? RichText::Parse(shown) : RichText::Plain(shown), scale);

    constexpr PangoAlignment alignments[]{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout.get(), alignments[static_cast<int>(style.align)]);
    // Otherwise right-to-left text would swap left and right, and `Align::Start` would put it at
    // the right.
    pango_layout_set_auto_dir(layout.get(), FALSE);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (limit.x > 0) pango_layout_set_width(layout.get(), Units(limit.x));
    // Wrapped text without a height limit must not be ellipsized, as Pango would then keep only
    // one line of each paragraph.
    if (limit.x > 0 && (!style.wrap || limit.y > 0)) {
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        if (style.wrap) pango_layout_set_height(layout.get(), Units(limit.y));
    }

    // Centred text 100 wide within a limit of 200 has its box at x = 50. `origin` keeps that, so
    // that `Rasterize` can take it off again.
    PangoRectangle box;
    pango_layout_get_extents(layout.get(), nullptr, &box);
    origin = {Pixels(box.x), Pixels(box.y)};
    extent = {Pixels(box.width), Pixels(box.height)};
}

bool TextLayout::IsCutShort() const { return pango_layout_is_ellipsized(layout.get()); }

Picture TextLayout::Rasterize() const {
    const CairoSheet sheet(Size(glm::ceil(extent)) + 2 * margin);
    cairo_t* cairo = sheet.Context();
    const auto startWith = [&](Color ink) {
        cairo_set_source_rgba(cairo, ink.r, ink.g, ink.b, ink.a);
        cairo_move_to(cairo, margin - origin.x, margin - origin.y);
    };
    // The stroke goes first so that the fill covers its inner half. Stroking clears the path and
    // the current point, hence the second `startWith`.
    if (outline.a > 0) {
        startWith(outline);
        pango_cairo_layout_path(cairo, layout.get());
        cairo_set_line_width(cairo, outlineWidth);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    startWith(color);
    pango_cairo_show_layout(cairo, layout.get());
    return sheet.ToPicture();
}

float TextLayout::CaretX(std::size_t index) const {
    PangoRectangle caret;
    const std::size_t length = std::string_view(pango_layout_get_text(layout.get())).size();
    pango_layout_get_cursor_pos(layout.get(), static_cast<int>(std::min(index, length)), &caret, nullptr);
    return Pixels(caret.x);
}

std::size_t TextLayout::IndexAt(float x) const {
    int index = 0, trailing = 0;
    // Pango gives the byte where the character under `x` starts and, in its further half, how many
    // characters to step over. For a two-byte letter at 0 that is index 0 and trailing 1, so the
    // result is 2.
    pango_layout_xy_to_index(layout.get(), Units(x), 0, &index, &trailing);
    const char* text = pango_layout_get_text(layout.get());
    return g_utf8_offset_to_pointer(text + index, trailing) - text;
}

Sprite IconSprite(const std::string& name) { return GlyphSprite(name, name, "Material Icons"); }

Sprite FlagSprite(const std::string& region) {
    constexpr char32_t indicatorA = 0x1F1E6;
    std::u32string indicators;
    // Each letter becomes a regional indicator, and the font joins the pair into a flag. In "TR",
    // T is 19 past A and gives 0x1F1F9, R is 17 past and gives 0x1F1F7.
    for (unsigned char letter : region) indicators += indicatorA + (std::toupper(letter) - 'A');
    return GlyphSprite(region, Strings::FromCodePoints(indicators), "Noto Color Emoji");
}
