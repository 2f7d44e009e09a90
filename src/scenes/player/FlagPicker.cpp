/*
 * Builds the window for choosing a flag and the buttons that show the chosen one. The window's
 * FlagsSelectCanvas receives the sprites, cut from one string of codes, along with the grid and
 * the template for its cells. A flag button can be built as often as needed, since it adds its
 * picture to a list in that same picker.
 */
#include "scenes/player/FlagPicker.h"

#include "scenes/theme/Builders.h"

namespace {

/// ISO 3166 codes, which is what rooms pass around, each with a blank after it.
constexpr std::string_view regions =
    "AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BM BN BO BR BS BT BW BY BZ CA CD "
    "CF CG CH CI CK CL CM CN CO CR CU CV CW CY CZ DE DJ DK DM DO DZ EC EE EG ER ES ET EU FI FJ FK FM FO FR GA GB "
    "GD GE GG GH GI GL GM GN GQ GR GT GU GW GY HK HN HR HT HU ID IE IL IM IN IQ IR IS IT JE JM JO JP KE KG KH KI "
    "KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD ME MG MH MK ML MM MN MO MR MS MT MU MV MW MX "
    "MY MZ NA NE NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PR PS PT PW PY QA RO RS RU RW SA SB SC SD SE SG "
    "SI SK SL SM SN SO SR SS ST SV SX SY SZ TC TD TG TH TJ TL TM TN TO TR TT TV TW TZ UA UG UN US UY UZ VA VC VE "
    "VG VI VN VU WS XK YE ZA ZM ZW ";

void BuildFlagCell(Object& cell, FlagsSelectCanvas& picker) {
    cell.Add<Widget>();
    cell.Add<Image>(Theme::well, 10);
    // The cell is passed by reference, so the handler gets the very object that was clicked and
    // not a copy.
    cell.Add<Button>().onClick.Add(Bind(picker, &FlagsSelectCanvas::On_FlagClicked, std::cref(cell)));
    Ui::Art(cell, "imgFlag", {}, {}).Area().Fill({6, 2, 6, 18});
    Ui::Label(cell, "FlagCode", "", Theme::Resized(Theme::Aligned(Theme::caption, Align::Center), 14))
        .Area()
        .Band(Anchor::Bottom, 24);
}

}  // namespace

FlagsSelectCanvas& BuildFlagPicker() {
    Object& canvas = Canvas::Create("CanvasFlags", Theme::Order::dialogs + 1);
    // The closing action looks the window up by name, because the window does not exist yet when
    // the lambda is made. Both names have to stay the same.
    const auto [window, card] =
        Ui::Dialog(canvas, "Flags", "Choose your flag", 940, [&canvas] { canvas.Child("Flags").SetActive(false); });

    auto& picker = window.Add<FlagsSelectCanvas>();
    // A code and its blank take three characters, so `at` runs 0, 3, 6 and yields AD, AE, AF. The
    // blank at the end of each line of the string counts too: without it, the codes after the join
    // would be cut wrongly.
    for (std::size_t at = 0; at < regions.size(); at += 3)
        picker.flagSprites.push_back(FlagSprite(std::string(regions.substr(at, 2))));
    picker.emptyFlag = Texture::Load("art/no-flag.svg");

    ScrollView& list = Ui::List(card, "FlagList");
    list.Area().Sized(0, 480);
    picker.flagsContent = list.content->Owner();
    picker.flagsContent->Add<Grid>(11, 1.f, 8, Insets(0, 0, 14, 0));
    picker.goFlag = Object::Template("Flag", &window, [&picker](Object& cell) { BuildFlagCell(cell, picker); });
    return picker;
}

// The picture starts empty and is entered in the picker's selectionShown. What a click does is
// left to onClick.
Image& BuildFlagButton(Object& parent, std::string name, FlagsSelectCanvas& picker, std::function<void()> onClick) {
    Button& button = Ui::BlankButton(parent, std::move(name), std::move(onClick));
    button.Area().Sized(72, Theme::controlHeight);
    Image& flag = Ui::Art(button.Owner(), "imgOwnFlag", {}, {48, 48});
    picker.selectionShown.push_back(flag);
    return flag;
}
