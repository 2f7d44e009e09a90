/*
 * Builds what the start-up scenes have in common: a canvas with backdrop, logo, version line and
 * language button, then a hidden card or a waiting pill to lay over it. A caller builds the screen
 * first and passes the returned canvas to the other two functions.
 */
#include "scenes/startup/BootScreen.h"

#include "game/startup/LoadingRotate.h"
#include "scenes/startup/SceneServices.h"
#include "scenes/theme/Builders.h"

Object& BuildBootScreen() {
    // Made before the language button, whose click action and panel are bound to it.
    TranslateSystem& translator = BuildTranslateSystem();
    Object& canvas = Canvas::Create("Canvas");
    Ui::Backdrop(canvas);
    Ui::Logo(canvas).Area().Place(Anchor::Center, {0, 245}, {640, 130});
    BuildVersionLine(canvas);
    BuildLanguageButton(canvas, translator)
        .Area()
        .Place(Anchor::TopRight, Vec2(Theme::margin), Vec2(Theme::controlHeight));
    return canvas;
}

Object& BuildBootCard(Object& canvas, std::string name) {
    Object& card = Ui::Card(canvas, std::move(name), 620);
    // The same offset as the waiting pill's, so both sit at one height.
    Ui::Area(card).position.y = -70;
    card.SetActive(false);
    return card;
}

Object& BuildBootWait(Object& canvas, std::string name, std::string textName, std::string text) {
    Object& pill = Ui::Panel(canvas, std::move(name), Theme::panel, 36).Owner();
    Ui::Area(pill).Place(Anchor::Center, {0, -70}, {400, 72});
    pill.Add<Stack>(Direction::Right, Theme::gap, Insets(Theme::padding, 0)).along = Align::Center;

    auto& rotate = pill.Add<LoadingRotate>();
    rotate.loadingIcon = Ui::Art(pill, "Spinner", Texture::Load("art/spinner.svg"), {36, 36}).Area();
    rotate.rotateTime = 1 / 30.f;
    rotate.nextAngle = -15;
    Ui::Label(pill, std::move(textName), std::move(text), Theme::heading);
    return pill;
}
