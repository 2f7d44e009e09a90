/*
 * Sends pointer, key, touch and text events to widgets on a canvas and checks what the widgets do
 * and what is left of the input for the game. Widgets provides the canvas, helpers that build a
 * button, a field or a list, and counters that the buttons raise when clicked. Positions are in
 * window pixels with y upward, and at the usual window size a canvas unit is one pixel. The tests
 * of art count how often a scalable texture is made and at what size.
 */
#include <thread>

#include "engine/core/Worker.h"
#include "engine/input/Input.h"
#include "scenes/theme/Builders.h"
#include "support/EngineTest.h"

namespace {

using enum InputEvent::Type;

class Widgets : public EngineTest {
protected:
    void SetUp() override {
        Launch();
        canvas = Canvas::Create("Canvas");
    }

    // Holds the counter by reference, so it has to outlive the widget that gets the action.
    Ui::Action Count(int& counter) {
        return [&counter] { ++counter; };
    }

    Button& ButtonAt(Vec2 position, int& clicks) {
        Button& button = Ui::BlankButton(*canvas, "Button", Count(clicks));
        button.Area().Place(Anchor::Center, position, {100, 100});
        return button;
    }

    InputField& Field() {
        InputField& field = Ui::Field(*canvas, "Field", "Hint");
        field.Area().Sized(300, 56);
        return field;
    }

    /// 300 units high, with rows of 100.
    ScrollView& List(int rows, int& clicks) {
        // Ten rows are 1000 high in a view of 300, so such a list scrolls from 0 to 700.
        ScrollView& list = Ui::List(*canvas, "List");
        list.Area().Sized(300, 300);
        list.content->Owner().Add<Stack>(Direction::Down);
        while (rows-- > 0) Ui::BlankButton(list.content->Owner(), "Row", Count(clicks)).Area().Sized(0, 100);
        return list;
    }

    // With both ends at one place this is a slow click.
    void Drag(Vec2 from, Vec2 to) {
        Send({KeyDown, Key::MouseLeft, from});
        Send({.type = PointerMove, .position = to});
        Step(30);  // Held still, so that it is no fling.
        Send({KeyUp, Key::MouseLeft, to});
    }

    void Finger(InputEvent::Type what, int finger, Vec2 at) { Send({.type = what, .position = at, .finger = finger}); }
    void Ctrl(Key key) { Send({.type = KeyDown, .key = key, .control = true}); }

    const Vec2 middle{640, 360};
    Ref<Object> canvas;
    int clicks = 0, otherClicks = 0;
};

TEST_F(Widgets, AClickNeedsPressAndReleaseOnTheFrontButtonAndIsHiddenFromTheGame) {
    ButtonAt({}, otherClicks);
    ButtonAt({}, clicks);
    // Pressed on the button and let go elsewhere, then the other way round: neither is a click.
    Drag(middle, {0, 0});
    Drag({0, 0}, middle);
    EXPECT_EQ(clicks, 0);

    Send({KeyDown, Key::MouseLeft, middle});
    // The button takes the press, so the game does not see this key as held, though some key
    // counts as held.
    EXPECT_FALSE(Input::KeyHeld(Key::MouseLeft));
    EXPECT_TRUE(Input::AnyKeyHeld());
    Send({KeyUp, Key::MouseLeft, middle});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(Widgets, TheCanvasScalesWithTheWindow) {
    Button& corner = ButtonAt({}, clicks);
    corner.Area().Place(Anchor::TopRight, {}, {100, 100});
    window->size = {640, 480};
    // The scale is the smaller of width / 1280 and height / 720, here 0.5. The button is then 50
    // wide and its centre lies 25 from the corner. At 3360 by 1440 the scale is 2, and the centre
    // lies 100 from it.
    EXPECT_EQ(CenterOf(corner.Owner()), Vec2(615, 455));
    window->size = {3360, 1440};
    EXPECT_EQ(CenterOf(corner.Owner()), Vec2(3260, 1340));
    Click(corner.Owner());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ArtIsMadeAsSharpAsItIsShownAndSharperWhenTheWindowGrows) {
    std::vector<float> scales;
    const Sprite art = Texture::Scalable("Art", 2, [&](const Texture::Scaling& scaling) {
        // Noted at each making, so the list shows both how often and how large the art was made.
        scales.push_back(scaling({50, 25}));
        return Picture(Size(glm::round(Vec2(50, 25) * scales.back())));
    });
    // Covering the square needs 60 / 25 = 2.4 times the art's size, while fitting into 100 by 40
    // needs 1.6. The larger wish decides, which gives 120 by 60.
    Ui::Art(*canvas, "Cut", art, {60, 60}).fit = Image::Fit::Cover;
    Image& whole = Ui::Art(*canvas, "Whole", art, {100, 40});
    Ui::Logo(*canvas);
    Step();
    EXPECT_EQ(art->PixelSize(), Size(120, 60)) << "Filling the square asks for more than fitting into the wide box";
    EXPECT_EQ(Shown("Logo").Require<Image>().sprite->PixelSize(), Size(440, 90));

    window->size = {2560, 1440};
    Step();
    EXPECT_EQ(art->PixelSize(), Size(240, 120));
    // Asks for 1.5 * 2.4 = 3.6, less than the 4.8 already there.
    window->size = {1920, 1080};
    whole.Owner().SetActive(false);
    Step();
    EXPECT_THAT(scales, testing::ElementsAre(2.4f, 4.8f)) << "A smaller place makes nothing again";
    EXPECT_EQ(Texture::Load("art/blocks.svg")->PixelSize(), Size(1024)) << "Unless shown, at twice its own size";
}

TEST_F(Widgets, ArtMadeAheadIsTakenUnlessAPlaceAskedForMoreMeanwhile) {
    int made = 0, found = 0;
    const auto art = [&made, &found](bool findable) {
        const auto picture = [](const Texture::Scaling& scaling) {
            return Picture(Size(glm::round(Vec2(50, 25) * scaling({50, 25}))));
        };
        return Texture::Scalable(
            "Art", 2,
            [&made, picture](const Texture::Scaling& scaling) {
                ++made;
                return picture(scaling);
            },
            [&found, picture, findable](const Texture::Scaling& scaling) -> std::optional<Picture> {
                ++found;
                return findable ? std::optional(picture(scaling)) : std::nullopt;
            });
    };
    // The work may run on other threads, so the counters are read after the pool has become idle.
    const auto makeAhead = [&](const Sprite& sprite) {
        sprite->MakeAhead();
        while (!WorkerPool::Idle()) std::this_thread::yield();
    };

    const Sprite world = art(true);
    makeAhead(world);
    // Nothing has shown it yet, so it comes at twice its own size of 50 by 25.
    EXPECT_EQ(world->PixelSize(), Size(100, 50));
    EXPECT_EQ(made, 0);
    world->LetGoOfPixels();
    makeAhead(world);
    EXPECT_EQ(found, 1) << "Once made, it is made again only as it is needed";

    const Sprite unfound = art(false);
    makeAhead(unfound);
    EXPECT_EQ(unfound->PixelSize(), Size(100, 50));
    // Where nothing is found, the picture is made after all, still ahead of need.
    EXPECT_EQ(made, 1);

    const Sprite shown = art(true);
    makeAhead(shown);
    // Needs six times the size, more than what was found at 2. The art is made anew, without
    // another search.
    Ui::Art(*canvas, "Shown", shown, {300, 150});
    Step();
    EXPECT_EQ(shown->PixelSize(), Size(300, 150));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(found, 3);
}

TEST_F(Widgets, ArtThatCannotBeMadeSharperIsMadeOnce) {
    int makings = 0;
    // As a photograph is, which comes no larger than it was taken; and as a picture that takes no scale at all.
    const Sprite capped = Texture::Scalable("Capped", 2, [&](const Texture::Scaling& scaling) {
        ++makings;
        return Picture(Size(glm::round(Vec2(50, 25) * std::min(scaling({50, 25}), 1.f))));
    });
    // Never asks for the scale, so a larger window gives no reason to make it again.
    const Sprite fixed = Texture::Scalable("Fixed", 2, [&](const Texture::Scaling&) {
        ++makings;
        return Picture(Size(50, 25));
    });
    Ui::Art(*canvas, "Capped", capped, {300, 150});
    Ui::Art(*canvas, "Fixed", fixed, {300, 150});
    Step(10);
    EXPECT_EQ(makings, 2);
    window->size = {2560, 1440};
    Step(10);
    EXPECT_EQ(makings, 3) << "A larger window asks the capped one once more, and it gives what it can";
    EXPECT_EQ(capped->PixelSize(), Size(50, 25));
}

TEST_F(Widgets, AShortcutWorksOncePerPressAndOnlyOnAUsableButton) {
    Button& button = Ui::Shortcut(ButtonAt({}, clicks), Key::R);
    Press(Key::R);
    EXPECT_FALSE(Input::KeyHeld(Key::R));
    // A repeat from the held key must not click a second time.
    Send({.type = KeyDown, .key = Key::R, .repeat = true});
    Release(Key::R);
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    Press(Key::R);
    // A button that cannot be used leaves its key to the game.
    EXPECT_TRUE(Input::KeyHeld(Key::R));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AMouseShortcutWorksOnlyWhileTheCursorIsCaptured) {
    ButtonAt({}, otherClicks);
    ButtonAt({200, 0}, clicks).shortcut = Key::MouseLeft;
    Tap(Key::MouseLeft);
    EXPECT_EQ(clicks, 0);

    Cursor::Lock();
    Step();
    // The pointer is over the first button, yet with the cursor captured the press goes to the one
    // that has the shortcut.
    Drag(middle, middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(Widgets, ADialogFreesTheCursorAndCoversWhatLiesBehindIt) {
    Button& behind = Ui::Shortcut(ButtonAt({500, 0}, otherClicks), Key::R);
    const auto dialog = Ui::Dialog(Canvas::Create("Front", 1), "Dialog", "Title", 400, Count(clicks));
    Cursor::Lock();
    dialog.window.SetActive(true);
    Step();
    EXPECT_FALSE(Cursor::IsCaptured());

    // Neither the shortcut nor the pointer may reach the button behind, and Escape runs the
    // dialog's own action.
    Tap(Key::R);
    Drag(CenterOf(behind.Owner()), CenterOf(behind.Owner()));
    Tap(Key::Escape);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(clicks, 1);

    dialog.window.SetActive(false);
    Step();
    // The capture comes back once the dialog is hidden, without a second Lock.
    EXPECT_TRUE(Cursor::IsCaptured());
}

TEST_F(Widgets, FingersHoldButtonsIndependentlyAndAreAlwaysLetGo) {
    int held = 0;
    Button &left = ButtonAt({-200, 0}, clicks), &right = ButtonAt({200, 0}, clicks);
    for (Button* button : {&left, &right}) {
        button->onPointerDown.Add([&] { ++held; });
        button->onPointerUp.Add([&] { --held; });
    }
    Finger(TouchDown, 1, CenterOf(left.Owner()));
    Finger(TouchDown, 2, CenterOf(right.Owner()));
    // Lies between the buttons, so it counts as a touch but holds neither of them.
    Finger(TouchDown, 3, middle);
    EXPECT_EQ(held, 2);
    EXPECT_EQ(Input::Touches().size(), 3);

    // A destroyed button still reports that it was let go, so whatever it was steering does not go
    // on.
    left.Owner().Destroy();
    Step();
    EXPECT_EQ(held, 1);
    Press(Key::W);
    Send({FocusLost});
    // Losing the focus lets go without clicking, and it clears keys and touches too.
    EXPECT_EQ(held, 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Input::AnyKeyHeld());
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Widgets, ATapWithinOneFrameIsNotMissed) {
    window->events = {{KeyDown, Key::Space}, {KeyUp, Key::Space}};
    Step();
    // The release waits for the next frame, so that a game that asks once a frame still sees the
    // key held.
    EXPECT_TRUE(Input::KeyDown(Key::Space) && Input::KeyHeld(Key::Space));
    Step();
    EXPECT_TRUE(Input::KeyUp(Key::Space) && !Input::KeyHeld(Key::Space));
}

TEST_F(Widgets, CapturedMotionIsATouchOnTheRightHalfForOneFrame) {
    Cursor::Lock();
    Step();
    MoveMouse({5, -3});
    ASSERT_EQ(Input::Touches().size(), 1);
    EXPECT_GT(Input::Touches()[0].position.x, middle.x);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, -3));
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Widgets, AFieldEditsByWholeCharacters) {
    InputField& field = Field();
    Click(field.Owner());
    Type("aş😀語");
    EXPECT_FALSE(Visible("FieldHint"));
    // Removes the 😀, four bytes long, as one character. The keys after it remove the ş and put я
    // in its place. Backspace at the start and Delete at the end change nothing.
    Tap(Key::Left);
    Tap(Key::Backspace);
    Tap(Key::Home);
    Tap(Key::Backspace);
    Tap(Key::Right);
    Tap(Key::Delete);
    Type("я");
    Tap(Key::End);
    Tap(Key::Delete);
    EXPECT_EQ(field.Value(), "aя語");

    // Starts 5 inside the field's left edge. The caret goes where the pointer was pressed and
    // nothing is selected, so the sign lands in front.
    Drag(CenterOf(field.Owner()) - Vec2(145, 0), middle);
    Type(">");
    EXPECT_EQ(field.Value(), ">aя語");

    Ctrl(Key::A);
    Tap(Key::Backspace);
    EXPECT_TRUE(Visible("FieldHint"));
}

TEST_F(Widgets, APasteIsMadeOneLineAndCutToTheLimit) {
    InputField& field = Field();
    field.characterLimit = 6;
    field.Focus();
    Type("a");
    // The line break turns into a space and the invalid byte into a replacement character. The 😀
    // is neither halved nor taken into the room that is left, and the letter after it is dropped
    // as well.
    window->clipboard = "b\nc\xFF😀d";
    Ctrl(Key::V);
    EXPECT_EQ(field.Value(), "ab c\uFFFD");
}

TEST_F(Widgets, AnInputMethodKeepsItsKeysUntilItCommits) {
    InputField& field = Field();
    field.onSubmit.Add(Count(clicks));
    field.Focus();
    Type("a");
    Send({.type = Composition, .text = "にほ"});
    // While a text is being composed these keys belong to the input method: the a is not erased
    // and nothing is submitted.
    Tap(Key::Backspace);
    Tap(Key::Enter);
    Type("日本");
    EXPECT_EQ(field.Value(), "a日本");
    EXPECT_EQ(clicks, 0);

    Tap(Key::Enter);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(field.HasFocus());
}

TEST_F(Widgets, AFocusedFieldTakesAllKeysButNotTheOneThatOpenedIt) {
    InputField& field = Field();
    Ui::Shortcut(ButtonAt({300, 0}, clicks), Key::T).onClick.Add(Bind(field, &InputField::Focus));
    Press(Key::W);
    // The key and its letter arrive in the same step. The key opens the field, so the letter must
    // not appear in it; the W held since before is let go.
    window->events.push_back({KeyDown, Key::T});
    Type("t");
    EXPECT_EQ(field.Value(), "");
    EXPECT_FALSE(Input::KeyHeld(Key::W));

    // Now that the field has the focus, the same key writes and does not click again.
    window->events.push_back({KeyDown, Key::T});
    Type("t");
    EXPECT_EQ(field.Value(), "t");
    EXPECT_EQ(clicks, 1);

    field.SetActive(false);
    Press(Key::W);
    EXPECT_TRUE(Input::KeyHeld(Key::W));
}

TEST_F(Widgets, AMaskedFieldLooksTheSameWhateverItHolds) {
    InputField& field = Field();
    field.masked = true;
    // Both texts have four characters, but their widths and their lengths in bytes differ, and
    // none of that may show.
    field.SetValue("WWWW");
    const Picture first = Screenshot();
    field.SetValue("iş語.");
    EXPECT_TRUE(Screenshot().rgba == first.rgba);
    field.masked = false;
    // Proves that the pictures do differ once the mask is off.
    EXPECT_FALSE(Screenshot().rgba == first.rgba);
}

TEST_F(Widgets, AListScrollsByDragAndWheelWithinItsEnds) {
    ScrollView& list = List(10, clicks);
    Drag(middle, middle + Vec2(0, 80));
    EXPECT_NEAR(list.Offset(), 80, 1);
    EXPECT_EQ(clicks, 0);
    // So short a move is still a click and leaves the offset at 80.
    Drag(middle, middle + Vec2(0, 3));
    EXPECT_EQ(clicks, 1);

    // One notch scrolls by 120, from 80 to 200; the fifty after it stop at either end.
    for (const auto& [notches, offset] : {std::pair(-1, 200), {-50, 700}, {50, 0}}) {
        Send({.type = Wheel, .position = middle, .delta = {0, notches}});
        Advance(2s);
        EXPECT_NEAR(list.Offset(), offset, 1);
    }

    // Lies 50 below the list, where a row continues that is cut off from view and must not be
    // clicked.
    const Vec2 clipped = middle - Vec2(0, 200);
    Drag(clipped, clipped);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AListScrollsToRowsJustAddedAndByRowsThatAreUnusable) {
    ScrollView& list = List(10, clicks);
    // No step has run since the rows were added, so the end must already take them into account.
    list.ScrollTo(9999);
    EXPECT_EQ(list.Offset(), 700);

    for (Button* row : list.Owner().GetInTree<Button>()) row->interactable = false;
    Drag(middle, middle - Vec2(0, 80));
    EXPECT_NEAR(list.Offset(), 620, 1);
}

TEST_F(Widgets, ASliderFollowsThePointerInStepsAndStopsAtItsEnds) {
    Slider& slider = Ui::Range(*canvas, "Slider", 0, 2, {});
    slider.Area().Sized(200, 44);
    slider.step = 0.5f;
    // 42 right of the middle is 142 of 200, or 1.42 of 2, and the nearest step is 1.5. That the
    // pointer leaves the slider upward makes no difference.
    Drag(middle, middle + Vec2(42, 200));
    EXPECT_EQ(slider.Value(), 1.5f);
    Drag(middle, {0, 0});
    EXPECT_EQ(slider.Value(), 0);
}

}  // namespace
