/*
 * Builds the loading scene, which is the boot screen with a waiting pill, and gives InitScene a
 * template for a log console. The console and its lines are described by builder functions passed
 * to Object::Template, the line's template being made inside the console's builder.
 */
#include "scenes/startup/Init.h"

#include "game/startup/InitScene.h"
#include "game/startup/LogConsole.h"
#include "scenes/startup/BootScreen.h"
#include "scenes/theme/Builders.h"

namespace {

void BuildConsoleLine(Object& line) {
    line.Add<Widget>().Fit(false, true);
    line.Add<Text>("", TextStyle{.size = 14, .wrap = true});
}

void BuildConsole(Object& root) {
    root.Add<Widget>();
    // One above the order that system notices use, such as the lost-connection dialog.
    root.Add<Canvas>().order = Theme::Order::system + 1;
    auto& console = root.Add<LogConsole>();
    console.warningColor = Theme::primary;
    console.errorColor = Theme::danger.Lighter(0.3f);

    Object& panel = Ui::Panel(root, "ConsolePanel", Theme::ink.WithAlpha(0.92f)).Owner();
    Ui::Area(panel).Place(Anchor::Left, {64, 0}, {760, 460}).blocksPointer = true;
    panel.SetActive(false);
    console.panel = panel;
    console.list = Ui::List(panel, "ConsoleLines");
    // The 66 units kept free on one side clear the button below: 10 of margin and 48 of width,
    // with 8 to spare.
    console.list->Area().Fill({14, 14, 66, 14});
    console.list->content->Owner().Add<Stack>(Direction::Down, 3, Insets(0, 0, 12, 0));
    console.lineTemplate = Object::Template("ConsoleLine", &root, BuildConsoleLine);
    Ui::IconButton(panel, "btnConsoleClear", "delete_sweep", Bind(console, &LogConsole::On_Clear))
        .Area()
        .Place(Anchor::TopRight, {10, 10}, {48, 48});

    // A child of the root and not of the panel, so it stays in view while the panel is hidden.
    Button& toggle =
        Ui::IconButton(root, "btnConsole", "bug_report", Bind(console, &LogConsole::On_Toggle), Theme::glass);
    Ui::Shortcut(toggle, Key::Home).Area().Place(Anchor::Left, {8, 0}, {48, 48});
}

}  // namespace

void BuildInitScene() {
    BuildBootWait(BuildBootScreen(), "LoadingText", "txtLoadingGame", "Loading...");
    Object::Create("InitScene").Add<InitScene>().goIngameConsole =
        Object::Template("IngameConsole", nullptr, BuildConsole);
}
