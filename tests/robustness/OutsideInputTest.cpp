#include <fmt/format.h>

#include "desktop/DeviceProfile.h"
#include "engine/data/Preferences.h"
#include "engine/data/Record.h"
#include "engine/net/Packets.h"
#include "engine/platform/Video.h"
#include "engine/render/RichText.h"
#include "game/ads/VideoAdsJson.h"
#include "game/analytics/AnalyticsManagerSO.h"
#include "game/catalogue/AdminApi.h"
#include "game/catalogue/MapListData.h"
#include "game/catalogue/Recents.h"
#include "game/catalogue/SeasonsApiSO.h"
#include "game/editor/MapApiManager.h"
#include "game/editor/MapUpload.h"
#include "game/ghosts/GhostApi.h"
#include "game/ghosts/GhostData.h"
#include "game/maps/MapData.h"
#include "game/multiplayer/InviteApiManager.h"
#include "game/multiplayer/InviteIpApi.h"
#include "game/startup/ResultCheckWebApi.h"
#include "game/startup/UserApi.h"
#include "robustness/Mutations.h"
#include "robustness/Samples.h"
#include "robustness/Watch.h"
#include "services/http/Message.h"
#include "support/Course.h"
#include "support/EngineTest.h"
#include "support/TestServices.h"

namespace {

using Feed = std::function<void(const std::string&)>;

/// One reader of outside data, the real samples it is given, and how it is called. A reader may refuse an input only
/// with the exception that it promises.
struct Reader {
    std::string name;
    std::vector<std::string> samples;
    Feed feed;
};

std::string Printable(std::string_view input) {
    std::string shown;
    for (const unsigned char byte : input.substr(0, 300))
        shown += byte >= 0x20 && byte < 0x7f ? std::string(1, byte) : fmt::format("\\x{:02x}", byte);
    return shown + (input.size() > 300 ? "..." : "");
}

/// Read as the web clients read a reply, and written again as the game writes what it keeps: straight from the text,
/// and from the text's tree, to the same record or to the same refusal.
template <class Record>
Feed AsRecord() {
    return [](const std::string& text) {
        std::optional<std::string> streamed, fromTree;
        try {
            streamed = Records::Write(FromJson<Record>(text)).Text();
        } catch (const JsonError&) {
        }
        try {
            Record record{};
            Records::Read(Json::Parse(text), record);
            fromTree = Records::Write(record).Text();
        } catch (const JsonError&) {
        }
        EXPECT_EQ(streamed, fromTree) << "for \"" << Printable(text) << '"';
    };
}

class OutsideInput : public EngineTest {
protected:
    /// Runs each reader on every cut of its short samples and on so many damaged ones, and reports the figures.
    void FeedAll(const std::vector<Reader>& readers, int count) {
        constexpr double patience = 5;  ///< Seconds for one input, under the sanitizers on a busy machine.
        for (const Reader& reader : readers) {
            Mutator mutator(reader.samples);
            const Stopwatch watch;
            double slowest = 0;
            int failures = 0;
            const int fed = mutator.Run(count, [&](const std::string& input) {
                const Stopwatch one;
                try {
                    reader.feed(input);
                } catch (const std::exception& error) {
                    if (++failures <= 3)
                        ADD_FAILURE() << reader.name << " threw " << error.what() << " for \"" << Printable(input)
                                      << '"';
                }
                slowest = std::max(slowest, one.Seconds());
                EXPECT_LT(one.Seconds(), patience) << reader.name << " nearly hung on \"" << Printable(input) << '"';
            });
            fmt::print("{:>24}: {:7} inputs in {:6.2f} s, the slowest in {:5.3f} s\n", reader.name, fed,
                       watch.Seconds(), slowest);
        }
    }

    TestServices services;
};

Picture Pattern(Size size) {
    Picture picture(size);
    for (std::size_t byte = 0; byte < picture.rgba.size(); ++byte)
        picture.rgba[byte] = static_cast<std::uint8_t>(byte * 37 % 251 | (byte % 4 == 3 ? 0x80 : 0));
    return picture;
}

std::string GhostSample() {
    GhostData ghost{.nick = "Ann", .mapname = "Tower", .mapid = "m1", .time = 12, .len = 3, .type = "king"};
    for (int i = 0; i < 3; ++i) ghost.moves.push_back({i, 1000, 300 * i, -250, 500});
    return ToJson(ghost);
}

}  // namespace

TEST_F(OutsideInput, NoReaderCrashesHangsOrThrowsWhatItDoesNotPromise) {
    const Path courses = platform.folders.assets / "courses";
    services.SeedStarterCourses();
    const Services::StoredMap map = services.AddMap({.name = "Tower", .file = Course().Floor(3).Finish().Text()});
    services.store.AddSeason({.name = "S1", .title = "Season One"});
    services.store.PlaceInSeason(map, "S1", 0);
    services.store.AddGhost({map.id, "Ann"}, GhostSample());
    const std::string code = std::to_string(services.store.RoomCode(map));
    const std::string recents = Fetch(services.Url() + "/maps/recents",
                                      Http::Post("", Http::Form().Add("recents", R"({"list_recents": ["Tower"]})")));

    const Path preferences = home.path / "preferences.json", device = home.path / "device.json",
               video = home.path / "video.mp4";
    const std::string pictureJpeg = Pattern({23, 9}).ToJpeg(70), picturePng = Pattern({9, 23}).ToPng();

    const std::vector<Reader> readers{
        {"map file",
         {Course().Floor(3).Portal().Lava(1).Ferry().Finish().Prop(PropId::Tree, {1, 1, 0}, 90, {3}).Text(),
          Files::Read(courses / "portal-works.json")},
         AsRecord<MapData>()},
        {"ghost file", {GhostSample()}, AsRecord<GhostData>()},
        {"configuration", {Fetch(services.Url() + "/check")}, AsRecord<ResultCheckWebApi>()},
        {"map list", {Fetch(services.Url() + "/maps/featured/0?limit=5"), recents}, AsRecord<MapListData>()},
        {"recent maps", {R"({"list_recents":["Tower","Other"]})"}, AsRecord<RecentsData>()},
        {"match", {Fetch(services.Url() + "/match/Tower")}, AsRecord<MapInfoResultData>()},
        {"seasons", {Fetch(services.Url() + "/seasons")}, AsRecord<SeasonsApiSO::Seasons>()},
        {"ghost list", {Fetch(services.Url() + "/ghosts/" + map.id)}, AsRecord<ResultGetGhosts>()},
        {"upload replies",
         {R"({"res":"success"})", R"({"error":"1","res":"Too big"})"},
         AsRecord<Kestro::Mainmenu::ResultMapUpload>()},
        {"ghost upload reply", {R"({"res":"success"})"}, AsRecord<ResultGhostUpload>()},
        {"map reply", {R"({"res":"success","id":"m1"})"}, AsRecord<Kestro::Mainmenu::ResultMapData>()},
        {"user key", {Fetch(services.Url() + "/new_ukey")}, AsRecord<NewUserKeyResult>()},
        {"account deletion", {R"({"res":"success"})"}, AsRecord<DeleteUserResult>()},
        {"statistics reply", {R"({"res":"ok"})"}, AsRecord<ResultSendHttpStats>()},
        {"room code", {Fetch(services.Url() + "/code/eu1/Tower")}, AsRecord<GetCodeResult>()},
        {"room of a code", {Fetch(services.Url() + "/room/" + code)}, AsRecord<GetRoomResult>()},
        {"invitation", {R"({"doc":{"sid":"s1","code":"123456"}})"}, AsRecord<GetInviteResult>()},
        {"admin replies", {R"({"res":"success"})", R"({"res":"Not allowed"})"}, AsRecord<SeasonResult>()},
        {"video ads", {Fetch(services.Url() + "/videoads.json")}, AsRecord<VideoAdsJson>()},
        {"engine.io payload",
         {"0{\"sid\":\"a\",\"upgrades\":[\"websocket\"],\"pingInterval\":25000,\"pingTimeout\":20000}\x1e"
          "42[\"chatmessage\",{\"msg\":\"hi\",\"nick\":\"Ann\"}]\x1e"
          "2\x1e"
          "3probe"},
         [](const std::string& text) {
             try {
                 for (const EngineIo::Packet& packet : EngineIo::DecodePayload(text)) {
                     if (packet.type == EngineIo::Type::Open)
                         Records::Write(FromJson<EngineIo::Handshake>(packet.data));
                     if (packet.type == EngineIo::Type::Message) SocketIo::Decode(packet.data).Payload().Text();
                 }
             } catch (const PacketError&) {
             } catch (const JsonError&) {
             }
         }},
        {"socket.io packet",
         {R"(2["playersPos",{"res":{"a":{"x":1,"y":2,"z":3,"ry":0,"rw":1,"pr":"-"}}}])", R"(0/chat,{"sid":"x"})",
          R"(3/chat,12["ok"])", R"(4{"message":"refused"})"},
         [](const std::string& text) {
             SocketIo::Packet packet{};
             try {
                 packet = SocketIo::Decode(text);
             } catch (const PacketError&) {
                 return;
             }
             if (packet.type == SocketIo::Type::Event) packet.Name(), packet.Payload().Text();
             if (SocketIo::Decode(SocketIo::Encode(packet)) != packet)
                 throw std::logic_error("It does not encode back to itself");
         }},
        {"rich text",
         {"<b>Ann</b> got <size=20><color=#ff8800cc>12.5 s</color></size> &lt;3 &amp; more",
          "<color=\"red\">Çağrı</color> <color=blue>ığ</color>", "&gt;<size=1e9>x</size><b><b></b>"},
         [](const std::string& text) {
             const RichText rich = RichText::Parse(text);
             for (const RichText::Run& run : rich.runs)
                 if (run.begin > run.end || run.end > rich.plain.size()) throw std::logic_error("A run lies outside");
             RichText::Parse(RichText::Literal(text));
         }},
        {"pictures",
         {pictureJpeg, picturePng, Files::Read(courses / "portal-works.jpg")},
         [](const std::string& bytes) {
             try {
                 const Picture picture = Picture::Decode(bytes);
                 if (picture.rgba.size() != std::size_t{4} * picture.size.x * picture.size.y)
                     throw std::logic_error("The pixels do not fill the picture");
             } catch (const PictureError&) {
             }
         }},
        {"video",
         {Files::Read(platform.folders.assets / "../tests/ads/red-then-blue.mp4")},
         [&](const std::string& bytes) {
             Files::Write(video, bytes);
             try {
                 const std::shared_ptr<VideoStream> stream = platform.openVideo(video);
                 for (int frame = 0; frame < 100 && stream->NextFrame(); ++frame) {
                 }
             } catch (const std::runtime_error&) {
             }
         }},
        {"preferences",
         {R"({"nick":"Ann","level":3,"volume":0.5,"music":"True","flag":"tr"})"},
         [&](const std::string& text) {
             Files::Write(preferences, text);
             Preferences::Open(preferences);
             Preferences::GetInt("level"), Preferences::GetFloat("volume"), Preferences::GetString("nick");
             Preferences::SetInt("level", 4);
             Preferences::Save();
         }},
        {"device file",
         {R"({"platform":"Android","installerName":"com.android.vending","language":"de","region":"DE",)"
          R"("signIn":{"outcome":"success","id":"g-12345","userName":"Ann","delay":0.5},"ads":{"rewarded":"ready"}})"},
         [&](const std::string& text) {
             Files::Write(device, text);
             try {
                 DeviceProfile::ThisMachine().Override(device);
             } catch (const std::runtime_error&) {
             }
         }},
        {"posted form",
         {uploadForm, "nick=Ann&time=12.5&rank=%C3%87a%C4%9Fr%C4%B1+x&&=&flag"},
         [](const std::string& body) {
             for (const char* type : {"multipart/form-data; boundary=b", "application/x-www-form-urlencoded"}) {
                 const Services::Request request{
                     .method = "POST", .target = "/map/" + body.substr(0, 40), .contentType = type, .body = body};
                 try {
                     request.Segments(), request.Query(), request.PostedForm();
                 } catch (const Services::HttpError&) {
                 }
             }
         }},
    };

    const FolderWatch watch({platform.folders.assets});
    FeedAll(readers, Mutator::Count(400));
    EXPECT_THAT(watch.Changes(), testing::IsEmpty());
}
