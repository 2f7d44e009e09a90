/*
 * Follows one map from an empty start through building, test play, saving, editing again and
 * publishing to playing it from the menu. The camera is never set directly: TurnTo steers it with
 * mouse movement, and AddAt clicks where it then points. Each stage needs the one before, since
 * the saved file is what gets edited and sent.
 */
#include "catalogue/MenuTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

using testing::HasSubstr, testing::SizeIs;

/// Keys, clicks and mouse movement only.
class Story : public MenuTest {
protected:
    void TurnTo(Vec3 target) {
        const Object& eye = Camera::Main()->Owner();
        // Each swipe is measured against the direction still missing, so it need not turn the view
        // exactly. Sixty without success fail the test.
        for (int swipe = 0; swipe < 60; ++swipe) {
            const Vec3 off = EulerAngles(LookRotation(target - eye.Position())) - EulerAngles(eye.Rotation());
            // The remainder picks the short way round: 340 degrees becomes -20. The pitch changes
            // sign because moving the mouse up lowers it.
            const Vec2 degrees(std::remainder(off.y, 360), -std::remainder(off.x, 360));
            if (glm::length(degrees) < 0.2f) return;
            MoveMouse(degrees);
        }
        FAIL() << "The view does not turn";
    }

    void Choose(const std::string& item) {
        Tap(Key::Space);
        Click("Item" + item);
        Step();
    }

    void AddAt(Vec3 point) {
        TurnTo(point);
        Tap(Key::MouseLeft);
    }

    void OpenLocalMap() {
        AwaitScene("MenuScene");
        Settle();
        OpenList("btnTabMyMaps");
        Click(Card("1.json"));
    }
};

TEST_F(Story, BuildTestSavePublishAndPlay) {
    EnterMenu();
    OpenList("btnTabMyMaps");
    Click("btnNewMap");
    AwaitScene("BuildScene");
    Step(2);
    Screenshot("new-map");

    // A ledge off the island's side, with the finish on it and a portal that leads there.
    AddAt({1.5f, 0, 3});
    // Aims at side faces: the first click filled (2, 0, 3), this one fills (3, 0, 3), and the
    // next, on the face towards lower z, (3, 0, 2).
    AddAt({2.5f, 0, 3});
    AddAt({3, 0, 2.5f});
    Choose("Finish");
    AddAt({3, 0.5f, 3});
    Choose("Portal2");
    // The portals stand at (0, 1, 2) and (3, 1, 2), so walking straight on leads through them to
    // the finish at (3, 1, 3).
    AddAt({0, 0.5f, 2});
    AddAt({3, 0.5f, 2});
    Choose(PropId::Tree);
    Tap(Key::Digit1);
    Click(fmt::format("Color{}", int{Paint::Pink}));
    Step();
    AddAt({-1, 0.5f, -1});
    TurnTo({1, 0.5f, 1});
    Screenshot("built");
    EXPECT_THAT(ClippedTexts(), IsEmpty());

    Tap(Key::Tab);
    HoldUntil(
        Key::W, [&] { return Visible("FinishBanner"); }, 5s);
    Screenshot("tested");
    Tap(Key::Enter);
    OpenLocalMap();
    const std::string saved = Files::Read(Data("usermaps/1.json"));
    // The island has 15 blocks. Three for the ledge, the finish and two portals make the other 6;
    // the tree is a prop and is not counted here.
    EXPECT_THAT(FromJson<MapData>(saved).data, SizeIs(15 + 6));
    EXPECT_THAT(saved, HasSubstr(fmt::format(R"("id":"Tree","c":[{},)", int{Paint::Pink})));
    EXPECT_EQ(Shown("LocalMap").Child("Image").Require<Image>().sprite->Pixels().size, Size(300, 200));
    Screenshot("local-map");

    Click("btnLocalEdit");
    AwaitScene("BuildScene");
    Advance(0.5s);
    Tap(Key::Enter);
    OpenLocalMap();
    // Loading and saving without a change must give the same file, byte for byte.
    EXPECT_EQ(Files::Read(Data("usermaps/1.json")), saved);

    Click("btnLocalSend");
    Click("btnSendMapGo");
    AwaitScene("BuildScene");
    AwaitShown("mapImage");
    Fill("inputSendMapName", "Side Door");
    Tap(Key::Enter);
    AdvanceUntil([&] { return Sees("Map Sent Successfully"); });
    Screenshot("published");

    AwaitScene("MenuScene");
    Settle();
    Click(Card("Side Door"));
    AwaitScene("GameScene");
    Advance(0.5s);
    HoldUntil(
        Key::W, [&] { return Visible("txtKingTitle"); }, 5s);
}
