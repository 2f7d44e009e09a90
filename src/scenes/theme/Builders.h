#pragma once

#include <functional>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "scenes/theme/Theme.h"

/// The pieces that screens are made of. Each comes sized for a column; `Area()` places or resizes it.
/// A text's name is also its key in the translations.
namespace Ui {

using Action = std::function<void()>;

inline Widget& Area(Object& object) { return object.Require<Widget>(); }

// Containers

/// Invisible; fills its parent.
Object& Group(Object& parent, std::string name);
Object& Column(Object& parent, std::string name, float spacing = Theme::gap);
Object& Row(Object& parent, std::string name, float spacing = Theme::gap);
/// Takes up a stack's spare room.
void Spacer(Object& parent);

Image& Panel(Object& parent, std::string name, Color color = Theme::panel, float radius = Theme::radius);
/// A centred panel that stacks its children and is as tall as they need.
Object& Card(Object& parent, std::string name, float width);

struct DialogParts {
    Object& window;  ///< Dims and blocks the screen. Show and hide this; it starts hidden.
    Object& card;    ///< Add the content here.
};
/// The title's text is named "txt" + name + "Title". With `onClose` it has a close button, on Escape.
DialogParts Dialog(Object& canvas, std::string name, std::string title, float width, Action onClose = {});

/// With a scroll thumb. Give `content` a Stack or a Grid.
ScrollView& List(Object& parent, std::string name, Direction direction = Direction::Down);

// Texts and pictures

/// One line.
Text& Label(Object& parent, std::string name, std::string text, TextStyle style = Theme::body);
/// Centred, wrapped, and as tall as it needs.
Text& Paragraph(Object& parent, std::string name, std::string text,
                TextStyle style = Theme::Tinted(Theme::body, Theme::muted));
Image& Art(Object& parent, std::string name, Sprite sprite, Vec2 size);
/// `icon` is a name from the Material Icons font.
Image& Icon(Object& parent, const std::string& icon, float size = 28, Color color = Theme::white);
Image& Logo(Object& parent);
/// The sky behind screens that have no 3D view.
void Backdrop(Object& canvas);
Object& Spinner(Object& parent, std::string name, float size = 48);
Object& KeyCap(Object& parent, Key key);

// Controls

/// A coloured face with nothing on it yet.
Button& BlankButton(Object& parent, std::string name, Action onClick, Color color = Theme::raised);
/// The label is named `textName`, and the button the same with "btn" for its "txt".
Button& TextButton(Object& parent, const std::string& textName, std::string text, Action onClick,
                   Color color = Theme::raised, const std::string& icon = "");
Button& PrimaryButton(Object& parent, const std::string& textName, std::string text, Action onClick,
                      const std::string& icon = "");
Button& IconButton(Object& parent, std::string name, const std::string& icon, Action onClick,
                   Color color = Theme::raised);
/// On a card's corner, and on Escape.
Button& CloseButton(Object& card, std::string name, Action onClick);
/// Gives the button a key, and shows that key on its corner.
Button& Shortcut(Button& button, Key key);

Toggle& Checkbox(Object& parent, const std::string& textName, std::string text, std::function<void(bool)> onChange);
Slider& Range(Object& parent, std::string name, float min, float max, std::function<void(float)> onChange);
Slider& ProgressBar(Object& parent, std::string name, Color color = Theme::primary);
/// The placeholder is named name + "Hint".
InputField& Field(Object& parent, const std::string& name, std::string hint);

// Actions that only switch scene objects

Action Show(Object& object);
Action Hide(Object& object);
/// One after the other.
Action Both(Action first, Action second);

}  // namespace Ui
