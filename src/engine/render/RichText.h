#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

/// Text with the tags <b>, <size=20> and <color=#RRGGBB> (or #RRGGBBAA, or a name; in either case, quoted or not),
/// and the entities &lt; &gt; and &amp;. Whatever else looks like a tag is shown as it stands.
struct RichText {
    struct Look {
        bool bold = false;
        std::optional<float> size;
        std::optional<Color> color;
    };

    struct Run {
        std::size_t begin, end;  ///< Bytes of `plain`.
        Look look;
    };

    static RichText Parse(std::string_view markup);
    static RichText Plain(std::string_view text);

    /// The one way to put outside text into markup: it shows as it is, on one line.
    static std::string Literal(std::string_view text);

    std::string plain;  ///< Valid UTF-8.
    std::vector<Run> runs;
};
