/*
 * Builds the small pieces of a HUD: banner pills and strips of key hints. The special builders
 * rest on the general ones: the checkpoint's banner is a BuildBanner with fixed content, and
 * BuildKeyHints fills an empty strip through AddKeyHint.
 */
#include "scenes/player/HudParts.h"

#include "scenes/theme/Builders.h"

Object& BuildBanner(Object& banners, std::string name, const std::string& icon, std::string textName, std::string text,
                    Color color) {
    // The radius of 22 is half the fixed height, which rounds the ends fully; the width follows
    // the text.
    Object& banner = Ui::Panel(banners, std::move(name), color, 22).Area().Sized(0, 44).Fit(true, false).Owner();
    banner.Add<Stack>(Direction::Right, 8, Insets(16, 0, 22, 0));
    Ui::Icon(banner, icon, 26);
    Ui::Label(banner, std::move(textName), std::move(text), Theme::button);
    banner.SetActive(false);
    return banner;
}

Object& BuildCheckpointBanner(Object& banners) {
    return BuildBanner(banners, "CheckpointBanner", "flag", "txtCheckpointSaved", "Checkpoint saved", Theme::good);
}

Object& BuildHintStrip(Object& parent) {
    Object& strip = Ui::Panel(parent, "KeyHints", Theme::ink.WithAlpha(0.45f), 12).Owner();
    // The width follows the hints that are added later, so the strip need not know their number.
    Ui::Area(strip).Place(Anchor::Bottom, {0, 14}, {0, 34}).Fit(true, false);
    strip.Add<Stack>(Direction::Right, 16, Insets(12, 0));
    return strip;
}

// Several keys can share one text, as W, A, S and D do for "Move". Hints stand in the order in
// which they are added.
void AddKeyHint(Object& strip, std::initializer_list<Key> keys, std::string textName, std::string text) {
    Object& row = Ui::Area(Ui::Row(strip, "Hint", 4)).Fit(true, true).Owner();
    for (const Key key : keys) Ui::KeyCap(row, key);
    Ui::Label(row, std::move(textName), std::move(text), {.size = 15, .weight = 700});
}

Object& BuildKeyHints(Object& parent) {
    Object& strip = BuildHintStrip(parent);
    AddKeyHint(strip, {Key::W, Key::A, Key::S, Key::D}, "txtHintMove", "Move");
    AddKeyHint(strip, {Key::Space}, "txtHintJump", "Jump");
    AddKeyHint(strip, {Key::LeftShift}, "txtHintRun", "Run");
    return strip;
}
