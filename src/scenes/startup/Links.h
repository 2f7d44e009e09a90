#pragma once

/// The addresses and store ids that belong to whoever publishes the game.
namespace Links {

inline constexpr auto privacyPage = "https://www.stridefall.example/privacy";
inline constexpr auto supportMail = "support@stridefall.example";
/// Where the game is got on a device without an app store.
inline constexpr auto downloadPage = "https://www.stridefall.example/download";

inline constexpr auto googlePlayStoreId = "com.stridefall.online";
inline constexpr auto huaweiStoreId = "C100000000";
inline constexpr auto itunesStoreId = "1000000000";

/// Our other game, which the pop-up invites to.
inline constexpr auto otherGameOnGooglePlay = "https://play.stridefall.example/drevik";
inline constexpr auto otherGameOnHuawei = "https://appgallery.stridefall.example/drevik";

}  // namespace Links
