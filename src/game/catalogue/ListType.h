#pragma once

#include <string>

#include "engine/net/Url.h"

/// The catalogue's lists, as they stand in the path of a request.
namespace ListType {

inline constexpr const char* featured = "featured";
inline constexpr const char* popular = "popular";
inline constexpr const char* newest = "new";
inline constexpr const char* explore = "explore";
inline constexpr const char* recents = "-";  ///< Not one of the service's: it has no pages.

inline std::string Season(std::string_view season) { return "season/" + Url::EscapeSegment(season); }
inline std::string Search(std::string_view term) { return "search/" + Url::EscapeSegment(term); }

inline bool IsSeason(std::string_view type) { return type.starts_with("season/"); }

}  // namespace ListType
