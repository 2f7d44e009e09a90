/*
 * Drives the game from many starting screens through a storm of random input and changing service
 * trouble, then checks that a player can still get back to a working menu. For one screen name,
 * Enter brings the game there, Storm sends the events, and LeaveForTheMenu looks for a way out and
 * opens the map list. The random generator is seeded from the screen's name, so the screens draw
 * different sequences. SetWeather is the one place that switches the services' state, and it
 * relies on the remembered weather to undo the last one. For a hung server it stops the services
 * and puts silent listeners on their ports.
 */
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "catalogue/MenuTest.h"
#include "engine/core/Time.h"
#include "engine/data/Preferences.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/InputField.h"
#include "engine/ui/WidgetInput.h"
#include "game/catalogue/CanvasMapList.h"

namespace {

/// Takes connections on a port and never says a word, as a hung server does. What it took is dropped with it.
class SilentListener {
public:
    explicit SilentListener(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        const int yes = 1;
        // Lets bind succeed while old connections of the stopped services on this port are still
        // in the TIME_WAIT state.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket, 64) != 0)
            throw std::runtime_error("Port " + std::to_string(port) + " is taken");
        // Started only once the socket listens, so a constructor that throws has no thread behind
        // it. The thread uses this object's members through this.
        taker = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                pollfd waiting{.fd = socket, .events = POLLIN};
                // Wakes after 20 ms without a connection, so that a stop request is noticed soon;
                // a blocking accept could hold up the destructor's join. Taken connections are
                // kept open, because closing one would give the client an end of stream instead of
                // silence.
                if (poll(&waiting, 1, 20) > 0)
                    if (const int taken = accept(socket, nullptr, nullptr); taken >= 0) held.push_back(taken);
            }
        });
    }

    ~SilentListener() {
        // The order matters: the thread adds to held and polls the socket, so it must have ended
        // before either is closed.
        taker.request_stop();
        taker.join();
        for (const int each : held) close(each);
        close(socket);
    }

    // A copy would close the same descriptors twice. Declaring this also leaves the class without
    // an implicit move, which would strand the thread's pointer to this.
    SilentListener(const SilentListener&) = delete;

private:
    int socket;
    std::vector<int> held;  ///< The taker's until it is joined.
    std::jthread taker;
};

int PortOf(const std::string& address) { return std::stoi(address.substr(address.rfind(':') + 1)); }

/// What the services are up to while the player storms about.
enum class Weather { Fine, Failing, Stalling, Down, Hung };
// Indexed by the value of Weather, so both lists must keep the same order.
constexpr const char* weatherNames[]{"fine", "failing", "stalling", "down", "hung"};

/// Actions on each screen. STRIDEFALL_STORM asks for more, and STRIDEFALL_SEED for other ones.
int StormLength() {
    const char* length = std::getenv("STRIDEFALL_STORM");
    // atoi gives 0 for text that is no number, which becomes a storm of one action; "500" gives
    // 500.
    return length ? std::max(std::atoi(length), 1) : 120;
}

// Holds the storm and the search for a way out, for a derived fixture that knows how to reach a
// screen. Its picks come from one generator, so an added or removed Pick changes everything drawn
// after it.
class RandomInput : public MenuTest {
protected:
    void SetUp() override {
        // What the services' troubles explain.
        for (const char* failure :
             {"500", "Failed on purpose", "Operation too slow", "Could not connect", "Couldn't connect",
              "Connection refused", "timed out", "Timeout", "Server returned nothing", "Empty reply", "transfer closed",
              "not connected", "Recv failure", "reset by peer", "403"})
            AllowError(failure);
        // The courses fill the map list that several screens start from, and 1.json is the local
        // map that "local-maps" and "upload" click.
        services.SeedStarterCourses();
        WriteData("usermaps/1.json", ShortCourse());
    }

    void TearDown() override {
        // Storm ends in fine weather by itself, but a test that throws earlier does not get that
        // far: "offline" takes the services down already in Enter.
        SetWeather(Weather::Fine);
        MenuTest::TearDown();
    }

    // The storm

    /// Clicks, keys, text, swipes, wheels and touches, with pauses, while the weather changes now and then.
    void Storm(const std::string& screen) {
        const char* seed = std::getenv("STRIDEFALL_SEED");
        // Without STRIDEFALL_SEED the name alone is hashed, so a rerun starts from the same
        // sequence. Any text will do as a seed, since it is only appended.
        random.seed(std::hash<std::string>()(screen + (seed ? seed : "")));
        const int length = StormLength();
        for (int action = 0; action < length; ++action) {
            // Drawn at actions 0, 20, 40 and so on, so six times in a storm of 120. One draw in
            // five names the weather that already holds, and SetWeather then does nothing.
            if (action % 20 == 0) SetWeather(static_cast<Weather>(Pick(5)));
            // Of twelve equal chances, clicks have four and keys two; the other six kinds have one
            // each.
            switch (Pick(12)) {
                case 0:
                case 1:
                case 2:
                case 3:
                    ClickSomething();
                    break;
                case 4:
                case 5:
                    TapSomething();
                    break;
                case 6:
                    TypeSomething();
                    break;
                case 7:
                    MoveSomewhere();
                    break;
                case 8:
                    // From -3 to 3 in whole notches; 0 is drawn too, a wheel event that does not
                    // scroll.
                    Send({.type = InputEvent::Type::Wheel, .position = AnyPoint(), .delta = {0, Pick(7) - 3.f}});
                    break;
                case 9:
                    TouchSomewhere();
                    break;
                case 10:
                    Send({Pick(2) ? InputEvent::Type::FocusLost : InputEvent::Type::FocusGained});
                    break;
                case 11:
                    // Three times in four a short pause of 0 to 5 steps, otherwise a long one of
                    // 30 to 149.
                    Step(Pick(4) ? Pick(6) : 30 + Pick(120));
                    break;
            }
        }
        // The way out is judged with working services; only what the trouble left behind in the
        // game may stand in its way.
        SetWeather(Weather::Fine);
    }

    /// Beside the game's log, when that is shown.
    static void Note(const std::string& what) {
        if (std::getenv("STRIDEFALL_LOG")) fmt::print("{:8.3f} storm: {}\n", Time::Now(), what);
    }

    // Gives 0 to count - 1, both included. The count must be at least 1, so callers with a list
    // that may be empty check it first.
    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random); }

    Vec2 AnyPoint() {
        const Size size = window->PixelSize();
        // In window pixels. Braces evaluate from left to right, so x is always drawn before y and
        // a seed gives the same points.
        return {Pick(size.x), Pick(size.y)};
    }

    void ClickSomething() {
        std::vector<Control*> usable;
        for (Control* control : WidgetInput::Get().ReachableControls())
            if (control->interactable) usable.push_back(control);
        // A captured cursor cannot point at a control, and with no usable control Pick would have
        // an empty range; a key press takes the click's place.
        if (usable.empty() || Cursor::IsCaptured()) return TapSomething();
        Object& target = usable[Pick(static_cast<int>(usable.size()))]->Owner();
        Note("click " + target.name);
        // Taken before the press, because the click may destroy the target. The release below uses
        // this stored point and does not touch the object again.
        const Vec2 point = CenterOf(target);
        window->events.push_back({.type = InputEvent::Type::PointerMove, .position = point});
        Send({InputEvent::Type::KeyDown, Key::MouseLeft, point});
        if (Pick(4) == 0) Step(Pick(40));  // A long press, or a drag's start.
        Send({InputEvent::Type::KeyUp, Key::MouseLeft, point});
    }

    void TapSomething() {
        // The game's own keys come up more often than the rest.
        static constexpr Key common[]{Key::Escape, Key::Enter, Key::Space, Key::W,         Key::Tab,       Key::M,
                                      Key::T,      Key::I,     Key::J,     Key::R,         Key::C,         Key::N,
                                      Key::F,      Key::Q,     Key::E,     Key::MouseLeft, Key::MouseRight};
        // Two times in three one of the common keys, otherwise any value from 1 to Key::Count - 1.
        // Zero and Count itself are never drawn.
        const Key key =
            Pick(3) ? common[Pick(std::size(common))] : static_cast<Key>(1 + Pick(static_cast<int>(Key::Count) - 1));
        Note("key " + KeyName(key));
        const bool control = Pick(8) == 0;
        Send({.type = InputEvent::Type::KeyDown, .key = key, .control = control});
        // Held a while, as the keyboard repeats it.
        for (int repeats = Pick(3) ? 0 : Pick(20); repeats > 0; --repeats) {
            Step(2);
            Send({.type = InputEvent::Type::KeyDown, .key = key, .repeat = true, .control = control});
        }
        Send({InputEvent::Type::KeyUp, key});
    }

    void TypeSomething() {
        // Texts that tend to trip up input fields: markup, letters of several bytes, format
        // patterns, a lone backslash, a number too big for 32 bits, and very long runs.
        static const std::string texts[]{"a",    "12", "<b>bold</b>", "<color=red>",         "Çğüşı 塔 🏁",
                                         "%s%n", "\\", "9999999999",  std::string(300, 'W'), std::string(5000, '7')};
        // Without a focused field the text would have nowhere to go, so a key press is sent
        // instead.
        if (!WidgetInput::Get().Focused()) return TapSomething();
        Type(texts[Pick(std::size(texts))]);
        if (Pick(3) == 0) Tap(Key::Backspace);
    }

    void MoveSomewhere() {
        // A captured cursor has no position, only movement: here -200 to 199 across and -100 to 99
        // down.
        if (Cursor::IsCaptured())
            Send({.type = InputEvent::Type::CapturedMove, .delta = {Pick(400) - 200.f, Pick(200) - 100.f}});
        else
            Send({.type = InputEvent::Type::PointerMove, .position = AnyPoint()});
    }

    void TouchSomewhere() {
        const std::int64_t finger = 1 + Pick(3);
        const Vec2 from = AnyPoint(), to = AnyPoint();
        Send({.type = InputEvent::Type::TouchDown, .position = from, .finger = finger});
        Send({.type = InputEvent::Type::TouchMove, .position = to, .delta = to - from, .finger = finger});
        // One time in three the finger stays down. With only three finger numbers, a later touch
        // may then start with one that never lifted, or several may be down at once.
        if (Pick(3)) Send({.type = InputEvent::Type::TouchUp, .position = to, .finger = finger});
    }

    // Goes from one weather to another by first returning to running, faultless services and then
    // applying the new trouble. From Hung to Failing, for example, the listeners close, the
    // services start, and then they are told to fail.
    void SetWeather(Weather next) {
        if (next == weather) return;
        // The listeners sit on the services' own ports, so they must be gone before Start is
        // called.
        silent.clear();
        services.Restore("/");
        if (weather == Weather::Stalling) services.Stop();  // which drops what it never answered
        // Stalling, Down and Hung all arrive here with the services stopped; in Fine and Failing
        // they never stopped running.
        if (weather != Weather::Fine && weather != Weather::Failing) services.Start();
        switch (next) {
            case Weather::Fine:
                break;
            case Weather::Failing:
                services.Fail("/");
                break;
            case Weather::Stalling:
                services.Stall("/");
                break;
            case Weather::Down:
                services.Stop();
                break;
            case Weather::Hung:
                // Frees the ports, which the listeners then bind. A listener that cannot get its
                // port throws.
                services.Stop();
                for (const std::string& address : {services.Url(), services.RoomAddress(), services.ChatAddress()})
                    silent.push_back(std::make_unique<SilentListener>(PortOf(address)));
                break;
        }
        Note(std::string("the services are now ") + weatherNames[static_cast<int>(next)]);
        // Set last, since the steps above depend on the weather being left.
        weather = next;
    }

    // The way out

    /// Nothing is, while the cursor is captured.
    Object* Reachable(const std::string& name) {
        if (Cursor::IsCaptured()) return nullptr;
        // Several objects may share a name. The first is taken whose control, its own or a
        // parent's, is interactable and is also what a pointer at the object's centre would hit,
        // so one covered by a panel does not count.
        for (Object* each : FindAllNamed(name)) {
            const Control* control = each->GetInParents<Control>();
            if (control && control->interactable &&
                WidgetInput::Get().ControlAt(CenterOf(*each) / Canvas::PixelsPerUnit()) == control)
                return each;
        }
        return nullptr;
    }

    // The scene's name alone is not enough: under an open panel or list the Play button is not
    // reachable, and the search must go on.
    bool AtTheMenu() { return SceneList::ActiveName() == "MenuScene" && Reachable("btnMenuPlay") != nullptr; }
    /// Quitting is a way out too, where the game offers it instead of the menu.
    bool Left() { return AtTheMenu() || *Application::quitting; }

    /// Escape, M and the buttons that say no, leave or try again, until the menu's main page shows: a few seconds at
    /// most. Then the menu must work.
    void LeaveForTheMenu(const std::string& screen) {
        Application::quitting = false;  // The storm may have pressed Quit, which the harness does not obey.
        // The moves made so far, listed in the failure message to show where the search went round
        // in circles.
        std::vector<std::string> way;
        // What the storm set going comes to rest first: a scene that its last click loaded has not started yet, and
        // its start may still cover the menu's main page.
        AwaitQuiet();
        // Checked before each move, so a storm that ended on the menu's main page needs none.
        // After 30 moves the screen counts as stuck.
        for (int move = 0; move < 30 && !Left(); ++move) {
            way.push_back(NextMoveOut());
            Advance(0.3s);
            AwaitQuiet();
        }
        if (!Left()) Screenshot(screen + "-stuck");
        ASSERT_TRUE(Left()) << screen << " has no way out: " << fmt::format("{}", fmt::join(way, ", "));
        // A game that is quitting has no menu left to try out.
        if (*Application::quitting) return;
        Settle();
        OpenList("btnMenuPlay");
        EXPECT_TRUE(Visible("MapCard")) << "After " << screen << " the maps do not come back";
    }

    /// Until no request or worker is under way: the network keeps real time, not the stepped clock.
    void AwaitQuiet() {
        int quietFrames = 0;
        AdvanceUntil([&] {
            // Any activity starts the count again, and four idle checks in a row are needed. A
            // single one may fall in the gap between a reply and the request that follows from it.
            quietFrames = Http::Idle() && WorkerPool::Idle() ? quietFrames + 1 : 0;
            return quietFrames > 3;
        });
    }

    // Makes one move and returns its name for the report. The order is the priority: what blocks
    // everything else comes first, and keys are pressed only when no known button can be reached.
    std::string NextMoveOut() {
        if (Object* accept = Reachable("tglAccept"); accept && Reachable("btnOk")) {
            // The storm may have ticked it already, and another click would clear it again.
            if (!accept->GetInParents<Toggle>()->IsOn()) Click(*accept);
            Click("btnOk");
            return "accept";
        }
        // The log console of the test mode stays over every scene until its own button hides it.
        if (Object* console = Reachable("btnConsole"); console && Visible("ConsolePanel")) {
            Click(*console);
            return "btnConsole";
        }
        // A retry that did not help is not tried again.
        for (const char* button : {"btnLeaveUnsaved", "btnLoginRetry", "btnConnectionRetry", "btnLaunchFailureOk",
                                   "btnCloseTestAd", "btnInvitationCancel", "btnLeaveAdsTest", "btnLoginExit"})
            if (Object* reachable = Reachable(button); reachable && tries[button]++ < 3) {
                Click(*reachable);
                return button;
            }
        // In a run or the editor, M leaves, and Escape frees the pointer or opens and closes the settings. While a
        // panel holds the pointer, as the end of a run does, the two take turns.
        const std::string scene = SceneList::ActiveName();
        // With a text field focused, M could end up as a letter in it, so Escape is pressed
        // instead.
        const bool inScene = (scene == "GameScene" || scene == "BuildScene") && !WidgetInput::Get().Focused();
        const Key key =
            inScene && (!WidgetInput::Get().NeedsPointer() || lastKey == Key::Escape) ? Key::M : Key::Escape;
        // Remembered for the turns: while a panel needs the pointer, the first key is Escape, the
        // next M, then Escape again. Clicks on buttons in between do not change whose turn it is.
        Tap(lastKey = key);
        return KeyName(key);
    }

    // Clicks per button in NextMoveOut. GoogleTest builds a new fixture for each test, so the
    // counts start at zero on every screen.
    std::map<std::string, int> tries;
    Key lastKey = Key::None;
    std::mt19937_64 random;
    Weather weather = Weather::Fine;
    std::vector<std::unique_ptr<SilentListener>> silent;
};

// Runs the same test once for each screen name, with Enter turning the name into the steps that
// lead there.
class EveryScreen : public RandomInput, public testing::WithParamInterface<const char*> {
protected:
    /// From an empty home, as a player gets there.
    void Enter(const std::string& screen) {
        const auto editor = [&] {
            EnterMenu();
            OpenList("btnMenuBuild");
            Click("btnNewMap");
            AwaitScene("BuildScene");
            Step(2);
        };
        const auto course = [&] {
            EnterMenu();
            OpenList("btnMenuPlay");
            Click("MapCard");
            AwaitScene("GameScene");
            Advance(0.5s);
        };
        const auto adsTest = [&] {
            Launch();
            // The preference must be saved by a first launch before the second can start in the
            // test scene.
            Preferences::SetBool("isTestSceneMode", true);
            Preferences::Save();
            Launch();  // which is when it is read
            AcceptPrivacyTerms();
            AwaitScene("TestAdsScene");
        };
        const auto menu = [&](std::initializer_list<const char*> buttons) {
            EnterMenu();
            for (const char* button : buttons) OpenList(button);
        };
        // Only the chosen way runs, at the end of Enter, so the lambdas may capture the helpers
        // above by reference. Ways that begin deeper in the game build on course, editor, menu or
        // adsTest.
        const std::map<std::string, std::function<void()>> ways{
            {"gate", [&] { Launch(); }},
            {"login",
             [&] {
                 // The profile and the services' configuration must be in place before Launch, as
                 // the login page is expected during that start.
                 profile.facts.platform = "Android";
                 profile.facts.installerName = "com.android.vending";
                 profile.signIn.outcome = "failure";
                 services.Configure(R"({"and_mandatory_login": true})");
                 Launch();
                 AcceptPrivacyTerms();
                 AdvanceUntil([&] { return Visible("btnLoginRetry"); });
             }},
            {"offline",
             [&] {
                 // Through SetWeather rather than a plain Stop, so that the weather is remembered
                 // and the storm's next change starts the services again.
                 SetWeather(Weather::Down);
                 Launch();
                 AcceptPrivacyTerms();
                 AdvanceUntil([&] { return Visible("txtOfflineTitle"); });
             }},
            {"menu", [&] { menu({}); }},
            {"maps", [&] { menu({"btnMenuPlay"}); }},
            {"new-maps",
             [&] {
                 menu({"btnMenuPlay", "btnTabNew"});
             }},
            {"seasons", [&] { menu({"btnMenuSeasons"}); }},
            {"season-pop-up", [&] { menu({"btnMapSeason"}); }},
            {"settings", [&] { menu({"btnMenuSettings"}); }},
            {"language", [&] { menu({"btnLanguage"}); }},
            {"account",
             [&] {
                 menu({"btnMenuSettings", "btnDeleteAccount"});
             }},
            {"keypad", [&] { menu({"btnMenuJoin"}); }},
            {"local-maps",
             [&] {
                 menu({"btnMenuBuild"});
                 Click(Card("1.json"));
             }},
            {"admin",
             [&] {
                 EnterMenu();
                 for (int click = 0; click < 10; ++click) Click("btnVersion");
                 Settle();
             }},
            {"admin-map",
             [&] {
                 menu({"btnMenuPlay"});
                 // Calls the list's handler directly, with the first shown card, instead of
                 // clicking.
                 The<CanvasMapList>().On_MapAdminClicked(Shown("MapCard"));
                 Settle();
             }},
            {"invitation",
             [&] {
                 const Services::StoredMap tower = Publish({.name = "Tower", .featured = 2});
                 EnterMenu();
                 Http::Send visit(
                     Http::Get(services.Url() + "/invite/" + std::to_string(services.store.RoomCode(tower))));
                 // The visit to the invitation's address must be answered before the focus event
                 // is raised; the panel is awaited only after that.
                 AdvanceUntil([&] { return visit.Ready(); });
                 Application::focusChanged->Raise(true);
                 AdvanceUntil([&] { return Visible("InvitationPanel"); });
             }},
            {"ads-test", adsTest},
            {"ads-sdk-test",
             [&] {
                 adsTest();
                 Click("btnSdkScreen");
                 AwaitScene("MaxSampleScene");
             }},
            {"course", course},
            {"run-settings",
             [&] {
                 course();
                 Tap(Key::Escape);
             }},
            {"chat",
             [&] {
                 course();
                 Tap(Key::T);
             }},
            {"end-of-run",
             [&] {
                 // Published before the menu opens, so that its card is there to click under the
                 // new maps.
                 Publish({.name = "Short", .featured = 3});
                 EnterMenu();
                 OpenList("btnTabNew");
                 Click(Card("Short"));
                 AwaitScene("GameScene");
                 HoldUntil(Key::W, [&] { return Visible("EndOfRun"); });
             }},
            {"editor", editor},
            {"palette",
             [&] {
                 editor();
                 Tap(Key::Space);
             }},
            {"test-play",
             [&] {
                 editor();
                 Tap(Key::Tab);
             }},
            {"upload",
             [&] {
                 menu({"btnMenuBuild"});
                 Click(Card("1.json"));
                 Click("btnLocalSend");
                 Click("btnSendMapGo");
                 AwaitScene("BuildScene");
                 AwaitShown("mapImage");
             }},
        };
        // Throws for a name without a way, so a screen added to the list below but not here fails
        // its test.
        ways.at(screen)();
    }
};

// Enter comes first and throws if the screen is not reached, so the storm only runs from the
// intended place.
TEST_P(EveryScreen, SurvivesAStormAndLeavesAWayBackToTheMenu) {
    Enter(GetParam());
    Storm(GetParam());
    LeaveForTheMenu(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Robustness, EveryScreen,
                         testing::Values("gate", "login", "offline", "menu", "maps", "new-maps", "seasons",
                                         "season-pop-up", "settings", "language", "account", "keypad", "local-maps",
                                         "admin", "admin-map", "invitation", "ads-test", "ads-sdk-test", "course",
                                         "run-settings", "chat", "end-of-run", "editor", "palette", "test-play",
                                         "upload"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "new-maps" becomes "new_maps". The names must still differ from
                             // each other afterwards.
                             std::string name = info.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
