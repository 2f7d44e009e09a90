#include "scenes/catalogue/Menu.h"

#include "game/catalogue/MenuScene.h"
#include "scenes/catalogue/LoadingScreen.h"
#include "scenes/theme/Builders.h"

void BuildMenuScene() {
    Object::Create("MenuScene").Add<MenuScene>();
    Object& canvas = Canvas::Create("CanvasMainMenu");
    Ui::Backdrop(canvas);
    Ui::Logo(canvas);
    BuildLoadingScreen();
}
