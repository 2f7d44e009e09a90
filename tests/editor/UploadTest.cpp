/*
 * Checks the form that publishes a map, against a test server that records requests and gives
 * prepared answers. OpenForm brings up the editor with the form showing, and Publish fills it in,
 * sends it and returns the resulting message. The tests then compare that message, the posted
 * fields and the log. The map is taken from its file, so a test can swap the file while the form
 * stays open.
 */
#include "editor/EditorTest.h"
#include "engine/data/Preferences.h"
#include "game/editor/BuildScene.h"
#include "game/editor/MapApiManager.h"
#include "game/editor/MapSendCanvas.h"

class Upload : public EditorTest {
protected:
    // Marks the map as finished in test play, without which the form turns it down.
    static MapData Tested(MapData map = Course().Floor(3).Finish().Prop(PropId::Lamp, {0, 1, 2})) {
        return map.testStatus = "FinishTestComplete", map;
    }

    void OpenForm(const MapData& map = Tested()) {
        // Must be set before Edit, which opens the scene that reads it.
        BuildScene::showMapSendCanvas = true;
        Edit(map);
        Files::Write(active->activeMapFilePath, ToJson(map));
    }

    /// Gives the message, with its tags.
    std::string Publish(const std::string& name, const std::string& nick = "Builder") {
        // The form does not send before its thumbnail is there, so a click made earlier would be
        // lost.
        AdvanceUntil([&] { return Visible("mapImage"); });
        The<MapSendCanvas>().inputMapName->SetValue(name);
        The<MapSendCanvas>().inputNickName->SetValue(nick);
        Click("btnPublishMap");
        AdvanceUntil([&] { return !Visible("SendingMap"); });
        return The<MapSendCanvas>().txtResult->text;
    }
};

TEST_F(Upload, TheFirstFailingCheckIsShownAndNothingIsSent) {
    // Twenty letters are allowed for a map and sixteen are too many for a nick. Nineteen and an
    // emoji are too long, so the emoji counts for more than one, while "çğ" counts as two letters
    // and not as four bytes. Several rows break two rules at once to fix the order: "ab" with a
    // long nick reports the nick, so both upper limits come before the lower ones.
    const std::string twenty(20, 'm'), sixteen(16, 'n');
    const struct {
        MapData map;
        std::string name, nick, message;
    } cases[]{
        {Tested(Course().Floor(1).Floor(1, 10).Floor(1, 12)), "", "", "Please add a Finish to your map"},
        {Course().Finish(), "", "", "Please finish your map in map editor once before uploading"},
        {Tested(), "  ", "", "Please enter map name"},
        {Tested(), "Tower", " ", "Please enter your nick name"},
        {Tested(), twenty + "m", sixteen, "Map name is very long"},
        {Tested(), twenty.substr(1) + "😀", "Builder", "Map name is very long"},
        {Tested(), "ab", sixteen, "Nick name is very long"},
        {Tested(), " ab ", "ab", "Map name is very short"},
        {Tested(), twenty, "çğ", "Nick name is very short"},
    };
    OpenForm();
    for (const auto& [map, name, nick, message] : cases) {
        Files::Write(active->activeMapFilePath, ToJson(map));
        EXPECT_EQ(Publish(name, nick), message);
    }
    EXPECT_THAT(services.Requests("/map/"), IsEmpty());
}

TEST_F(Upload, TheFormWaitsForItsThumbnailAndPostsTheFileAsStored) {
    Asset<PrefsSO>()->SetServerNick("Mason");
    OpenForm();
    EXPECT_EQ(The<MapSendCanvas>().inputNickName->Value(), "Mason");
    // Enter comes before the thumbnail is ready, so nothing may be sent yet.
    Tap(Key::Enter);
    EXPECT_FALSE(Logged("On_Send"));

    Publish(" Up / down ");
    const Services::Request request = services.Requests("/map/").at(0);
    const Services::Form form = request.PostedForm();
    // The outer spaces are trimmed, and the slash is escaped so that it does not split the path.
    EXPECT_EQ(request.target, "/map/Up%20%2F%20down");
    EXPECT_THAT(form.Names(), ElementsAre("nick", "version", "appver", "propCount", "img", "map"));
    EXPECT_EQ(form["propCount"], "1");
    EXPECT_EQ(form["map"], ToJson(Tested()));
    EXPECT_EQ(Picture::Decode(form["img"]).size, Size(480, 320));
}

TEST_F(Upload, AnAdministratorSendsAnUntestedCloneWithTheToken) {
    AdminSO::i->isAdminMode = true;
    AdminSO::i->SetAdminAuthToken(TestServices::adminToken);
    Preferences::SetString("CloneMapName", "Borrowed");
    // This map was never finished in test play, which would stop anyone but an administrator.
    OpenForm(Course().Finish());
    EXPECT_EQ(The<MapSendCanvas>().inputMapName->Value(), "Borrowed");
    EXPECT_THAT(Publish("Borrowed"), HasSubstr("Map Sent Successfully"));
    EXPECT_EQ(services.Requests("/map/").at(0).PostedForm()["auth"], TestServices::adminToken);
    // The token goes into the form but must not reach the log.
    EXPECT_FALSE(Logged(TestServices::adminToken));
}

TEST_F(Upload, AnyOtherAnswerIsShownAndLeavesTheFormUsable) {
    AllowError("JSON");
    AllowError("500");
    const std::string red = "<color=\"#FF0000FF\">", green = "<color=\"#00C625FF\">";
    // Any error field turns the message red, even next to "success". Without one the answer is
    // green, whatever it says, and an answer that is not JSON gets a message of its own.
    const std::pair<std::string, std::string> cases[]{
        {R"({"res":"Name taken","error":"exists"})", red + "Name taken</color>"},
        {R"({"res":"success","error":"oops"})", red + "success</color>"},
        {R"({"res":"queued"})", green + "queued</color>"},
        {"<html>", red + "The server's answer could not be read. Please try again.</color>"},
    };
    OpenForm();
    for (const auto& [reply, message] : cases) {
        services.Answer("/map/", reply);
        EXPECT_EQ(Publish("Tower"), message);
    }
    // Tags sent by the server must appear as plain text and not change how the message is drawn.
    services.Answer("/map/", R"({"res":"<size=90>big"})");
    Publish("Tower");
    EXPECT_EQ(TextOf("txtResult"), "<size=90>big");
    services.Fail("/map/");
    EXPECT_THAT(Publish("Tower"), AllOf(StartsWith(red), HasSubstr("500")));

    Advance(4s);
    Tap(Key::Escape);
    AwaitScene("MenuScene");
    // Leaving clears the flag, or the next visit to the editor would open with the form.
    EXPECT_FALSE(*BuildScene::showMapSendCanvas);
}

TEST_F(Upload, TheDevelopersProbePostsAndFetches) {
    auto& probe = The<Kestro::Mainmenu::MapApiManager>();
    // One answer serves both requests, and the spaces around it must not upset the reading.
    services.Answer("/map/", R"( {"res":"success","map":"testmap","data":"{}"} )");
    // The probe's flags work as buttons: setting one starts its request in a later frame.
    probe.b_saveMap = true;
    AdvanceUntil([&] { return !services.Requests("/map/testmap").empty(); });
    EXPECT_THAT(services.Requests("/map/testmap")[0].PostedForm().Names(),
                ElementsAre("nick", "version", "img", "map"));
    probe.b_getMap = true;
    AdvanceUntil([&] { return probe.resMapData.data == "{}"; });
}
