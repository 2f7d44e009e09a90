/*
 * Builds the window that ends a run: a summary with the result and the ways on, and beside it the
 * scores of the room. The ScoreBoardCanvas is added first, and the helpers store in it the widgets
 * that it has to change later. Its flagsSelectCanvas must be set before they run, because the flag
 * button and the score rows are built from it. The buttons call back into the same board, except
 * for the settings, which go to the helpers.
 */
#include "scenes/player/EndOfRunWindow.h"

#include "game/multiplayer/JoinSetup.h"
#include "game/player/ScoreBoxItem.h"
#include "scenes/player/FlagPicker.h"
#include "scenes/player/LevelBadges.h"
#include "scenes/theme/Builders.h"

using Kestro::Game::ScoreBoardCanvas;

namespace {

constexpr float summaryWidth = 340, scoresWidth = 390;

/// Centres the window in the room that the hud leaves it: under the buttons at the top and the room's king beneath
/// them, and over the newest lines of the chat at the bottom. A window too tall for that hangs from the top of the
/// room, over the chat, and the tallest, with three ways to go on, still ends on the screen at 16:9.
class HudClearing : public Stack {
public:
    HudClearing() : Stack(Direction::Down, 0, Insets(0, 132, 0, 120)) {}

    void Arrange(const std::vector<Widget*>& children, Rect bounds) override {
        // Chosen anew at each arrangement, as the content can change its height, and before
        // Stack::Arrange so that it counts in this pass. Content 900 high in bounds of 800 starts
        // at the top; at 800 it would still be centred.
        along = Measure(children, bounds.Extent().x).y > bounds.Extent().y ? Align::Start : Align::Center;
        Stack::Arrange(children, bounds);
    }
};

// Both titles share one row. Picture and text are kept as objects, so that one pair can be
// switched off while the other shows.
void BuildTitles(Object& summary, ScoreBoardCanvas& board) {
    Object& row = Ui::Row(summary, "Title", 12);
    row.Require<Stack>().along = Align::Center;
    board.m_kingImg = Ui::Art(row, "KingImage", Texture::Load("art/crown.svg"), {60, 60}).Owner();
    board.m_kingText = Ui::Label(row, "txtKingTitle", "Finished!", Theme::Tinted(Theme::title, Theme::primary)).Owner();
    board.m_deathImg = Ui::Art(row, "DeathImage", Texture::Load("art/skull.svg"), {60, 60}).Owner();
    board.m_deathText = Ui::Label(row, "txtDeathTitle", "Wipeout!", Theme::title).Owner();
}

void BuildResult(Object& summary, ScoreBoardCanvas& board) {
    Object& result = Ui::Panel(summary, "Result", Theme::well).Area().Fit(false, true).Owner();
    result.Add<Stack>(Direction::Down, 0, Insets(14, 12));
    // The map and the time are styled as rich text, so what is written into them may carry markup.
    board.m_map = Ui::Label(result, "ResultMap", "", Theme::Rich(Theme::Aligned(Theme::caption, Align::Center)));
    board.m_time = Ui::Label(result, "ResultTime", "", Theme::Rich(Theme::Resized(Theme::title, 46)));

    Object& player = Ui::Row(result, "Player", 12);
    player.Require<Stack>().along = Align::Center;
    // The board keeps the picture inside the button, and BuildFlagButton also registers it with
    // the picker, so a new choice can reach it.
    board.imgFlag =
        BuildFlagButton(player, "btnFlag", *board.flagsSelectCanvas, Bind(board, &ScoreBoardCanvas::On_FlagImgClicked));
    board.m_playertxt = Ui::Label(player, "ResultNick", "", Theme::Resized(Theme::heading, 20));
}

// The buttons stand in the order of the calls, and each starts inactive, so the ones that suit the
// end of the run have to be switched on afterwards.
Object& BuildActions(Object& summary, ScoreBoardCanvas& board) {
    Object& actions = Ui::Column(summary, "Actions");
    const auto add = [&](const char* name, const char* text, const char* icon, Key key, Color color,
                         void (ScoreBoardCanvas::*handler)()) -> Object& {
        Object& button =
            Ui::Shortcut(Ui::TextButton(actions, name, text, Bind(board, handler), color, icon), key).Owner();
        button.SetActive(false);
        return button;
    };
    board.nextLevelButton =
        add("txtNextLevel", "Next level", "skip_next", Key::N, Theme::primary, &ScoreBoardCanvas::On_NextLevelButton);
    board.checkpointButton = add("txtFromCheckpoint", "From checkpoint", "flag", Key::C, Theme::primary,
                                 &ScoreBoardCanvas::On_CheckpointButton);
    // The two buttons for another try differ in name and colour alone. Whichever is shown, R calls
    // On_TryAgain.
    board.tryButton = add("txtTryAgain", "Try again", "replay", Key::R, Theme::primary, &ScoreBoardCanvas::On_TryAgain);
    board.tryTwoButton = add("txtTryTwo", "Try again", "replay", Key::R, Theme::raised, &ScoreBoardCanvas::On_TryAgain);
    return actions;
}

// Unlike the actions above them, these two are left active, so there is a way out however the run
// ended.
void BuildWaysOut(Object& summary, ScoreBoardCanvas& board, GameUIHelpers& helpers) {
    Object& row = Ui::Row(summary, "WaysOut");
    Ui::Shortcut(Ui::TextButton(row, "txtEndMainMenu", "Main menu", Bind(board, &ScoreBoardCanvas::On_MainMenuButton),
                                Theme::raised, "home"),
                 Key::M);
    Ui::Shortcut(Ui::IconButton(row, "btnEndSettings", "settings", Bind(helpers, &GameUIHelpers::ToggleSettings)),
                 Key::Escape);
}

// Fills one row of the template. The fixed parts take 24 + 30 + 34 + 98 = 186, the four gaps 28
// and the insets 16, which makes 230; the nick grows into whatever width is left.
void BuildScoreRow(Object& row, FlagsSelectCanvas& flags) {
    row.Add<Widget>().Sized(0, 44);
    row.Add<Image>(Theme::panel, 10);
    row.Add<Stack>(Direction::Right, 7, Insets(6, 0, 10, 0));

    auto& item = row.Add<ScoreBoxItem>();
    item.canvasFlags = flags;
    item.place = Ui::Label(row, "ScorePlace", "", Theme::Aligned(Theme::caption, Align::Center));
    // Fitting is off for the width, so that the fixed 24 holds and the columns line up from row to
    // row, whatever the length of the text. The time at the end of the row does the same with 98.
    item.place->Area().Fit(false, true).Sized(24, 0);
    item.flag = Ui::Art(row, "ScoreFlag", {}, {30, 30});
    const BadgeParts badge = BuildLevelBadge(Ui::Area(Ui::Group(row, "Rank")).Sized(34, 34).Owner(), "ScoreLevel", 34);
    item.imgRank = badge.image;
    item.txtRank = badge.number;
    item.nick = Ui::Label(row, "ScoreNick", "", Theme::Resized(Theme::body, 18));
    item.nick->Area().Fit(false, true).Grow();
    item.time =
        Ui::Label(row, "ScoreTime", "", {.size = 18, .color = Theme::primary, .weight = 800, .align = Align::End});
    item.time->Area().Fit(false, true).Sized(98, 0);
}

// Lays out the heading, then the well, which grows to fill the height that the column has left.
// The list and the line for an empty list share that well.
Object& BuildScores(Object& parent, ScoreBoardCanvas& board) {
    Object& column = Ui::Area(Ui::Column(parent, "Scores")).Fit(false, false).Sized(scoresWidth, 0).Owner();
    Ui::Label(column, "txtBestTimes", "Best times", Theme::Aligned(Theme::heading, Align::Center));
    Object& well = Ui::Panel(column, "ScoreWell", Theme::well).Area().Grow().Owner();

    ScrollView& list = Ui::List(well, "ScoreList");
    list.Area().Fill({8, 8, 2, 8});
    board.ScoresContent = list.content->Owner();
    board.ScoresContent->Add<Stack>(Direction::Down, 6, Insets(0, 0, 8, 0));
    // The picker is copied out of the board here, so setting it on the board later would not reach
    // the rows.
    board.goScoreBoxItem = Object::Template(
        "ScoreRow", &well, [flags = board.flagsSelectCanvas](Object& row) { BuildScoreRow(row, *flags); });

    // The text wraps at 390 - 80 = 310, which leaves a margin on both sides of the well.
    Text& empty = Ui::Paragraph(well, "txtNoScores", "No times yet. Reach the finish to set the first!");
    empty.Area().Sized(scoresWidth - 80, 0);
    board.noScores = empty.Owner();
    return column;
}

}  // namespace

// Whether there is a room is asked once, and settles both the width and whether the scores show.
// They are built in either case, so the board's references and the returned row of buttons exist
// without a room too.
EndOfRunWindow BuildEndOfRunWindow(FlagsSelectCanvas& flags, GameUIHelpers& helpers) {
    const bool hasRoom = JoinSetup::HasRoom();
    // Without a room this is 340 and two paddings; with one it is 340 + 390 and three, the third
    // being the gap between the halves.
    const float width = summaryWidth + (hasRoom ? scoresWidth + Theme::padding : 0) + 2 * Theme::padding;
    const auto [window, card] =
        Ui::Dialog(Canvas::Create("CanvasScoreBoard", Theme::Order::windows), "EndOfRun", "", width);
    // This goes on the window, not the card, because it is the card that it has to place.
    window.Add<HudClearing>();
    auto& board = window.Add<ScoreBoardCanvas>();
    board.flagsSelectCanvas = flags;

    Object& halves = Ui::Row(card, "Halves", Theme::padding);
    Object& summary = Ui::Area(Ui::Column(halves, "Summary")).Sized(summaryWidth, 0).Owner();
    BuildTitles(summary, board);
    BuildResult(summary, board);
    Object& actions = BuildActions(summary, board);
    BuildWaysOut(summary, board, helpers);

    Object& scores = BuildScores(halves, board);
    scores.SetActive(hasRoom);
    return {board, actions, Ui::Row(scores, "RoomButtons")};
}
