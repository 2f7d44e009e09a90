#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/ProcessWide.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Widget.h"

/// A text in a widget's rectangle. What is too long shrinks a little and then ends in an ellipsis, so no translation
/// ever spills.
class Text : public Graphic {
public:
    explicit Text(std::string text = "", TextStyle style = {}) : text(std::move(text)), style(style) {}

    /// Raised for every text as it first becomes active, which is how copies of templates get translated.
    static inline ProcessWide<Event<Text&>> created;

    std::string text;
    TextStyle style;
    Align vertical = Align::Center;  ///< Start is the top.

    /// The text as the player reads it, without tags.
    std::string Shown() const { return style.rich ? RichText::Parse(text).plain : text; }

    /// Whether it was last drawn with an ellipsis.
    bool IsCutShort() const { return drawn.cutShort; }

    void OnCreate() override { created->Raise(*this); }
    void Draw(Painter& painter, Rect bounds) override;
    Vec2 PreferredSize(float width) override;

private:
    /// What a cached result was made from.
    struct Inputs {
        std::string text;
        TextStyle style;
        float scale = 0;
        Vec2 room;

        /// Takes on the new values, and says whether any differed.
        bool Update(const Text& source, float newScale, Vec2 newRoom);
    };

    struct {
        Inputs from;
        Vec2 size;
    } measured;

    struct {
        Inputs from;
        Sprite sprite;
        Vec2 extent;  ///< Pixels.
        int margin = 0;
        bool cutShort = false;
    } drawn;
};
