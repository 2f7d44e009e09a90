#include <malloc.h>

#include "catalogue/MenuTest.h"
#include "engine/core/World.h"
#include "engine/net/SocketIoClient.h"
#include "engine/platform/Graphics.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// What a round trip through the scenes must leave as it found it.
struct Level {
    std::size_t objects = 0;
    std::size_t textures = 0;  ///< Copies that the graphics device holds.
    std::size_t files = 0;     ///< Open file descriptors of the process, sockets included.
    std::size_t sockets = 0;
    bool roomsOpen = false;
    std::size_t bytes = 0;  ///< Allocated on the heap.
};

std::size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

std::pair<std::size_t, std::size_t> OpenFiles() {
    std::size_t files = 0, sockets = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++files;
        std::error_code unreadable;
        if (std::filesystem::read_symlink(entry.path(), unreadable).string().starts_with("socket:")) ++sockets;
    }
    return {files, sockets};
}

std::ostream& operator<<(std::ostream& out, const Level& level) {
    return out << fmt::format("{} objects, {} textures, {} files of which {} sockets, rooms {}, {:.1f} MB",
                              level.objects, level.textures, level.files, level.sockets,
                              level.roomsOpen ? "open" : "closed", level.bytes / 1e6);
}

/// STRIDEFALL_TRIPS asks for more, and shows the figures of each.
int TripCount() {
    const char* count = std::getenv("STRIDEFALL_TRIPS");
    return count ? std::max(std::atoi(count), 12) : 12;
}

class Trips : public MenuTest {
protected:
    /// Menu, a starter course, menu, a new map in the editor, menu.
    void Trip() {
        InMenu([&] { OpenList("btnMenuPlay"); });
        InMenu([&] { Click("MapCard"); });
        AwaitScene("GameScene");
        Press(Key::W);
        Advance(1s);
        Release(Key::W);
        Screenshot();
        Tap(Key::M);
        AwaitScene("MenuScene");
        AwaitShown("btnMenuPlay");
        Settle();

        InMenu([&] { OpenList("btnMenuBuild"); });
        InMenu([&] { Click("btnNewMap"); });
        AwaitScene("BuildScene");
        Tap(Key::MouseLeft);
        Advance(0.5s);
        Screenshot();
        Tap(Key::M);
        Click("btnLeaveUnsaved");
        AwaitScene("MenuScene");
        AwaitShown("btnNewMap");  // The menu opens on the player's own maps.
        Settle();
        InMenu([&] { Tap(Key::Escape); });
        AwaitShown("btnMenuPlay");
    }

    /// Closes first the promotion of our other game, which the menu offers once after some minutes of play.
    void InMenu(const std::function<void()>& action) {
        if (Visible("OtherGame")) {
            AwaitShown("btnCloseOtherGame");
            Click("btnCloseOtherGame");
        }
        action();
    }

    Level Measure() {
        // Let what was left behind go: closing sockets say goodbye, and the device frees its copies when it next draws.
        AdvanceUntil([] { return !SocketIoClient::AnyOpen(); }, 10s);
        Screenshot();
        Advance(0.5s);
        // What the test itself keeps of the log and of the requests is no part of the game.
        EXPECT_THAT(UnexpectedErrors(), IsEmpty());
        log.clear();
        services.ForgetRequests();
        const auto [files, sockets] = OpenFiles();
        return {World::Get().ObjectCount(),
                platform.graphics->TextureCount(),
                files,
                sockets,
                SocketIoClient::AnyOpen(),
                HeapBytes()};
    }
};

TEST_F(Trips, BetweenMenuGameAndEditorLeaveEverythingLevel) {
    services.SeedStarterCourses();
    EnterMenu();
    const int trips = TripCount(), warm = std::min(10, trips / 3);
    std::vector<Level> levels;
    for (int trip = 1; trip <= trips; ++trip) {
        try {
            Trip();
        } catch (...) {
            Screenshot(fmt::format("trip-{}-stuck", trip));
            throw;
        }
        levels.push_back(Measure());
        if (std::getenv("STRIDEFALL_TRIPS")) std::cout << "Trip " << trip << ": " << levels.back() << "\n";
    }
    const Level &early = levels[warm - 1], &late = levels.back();
    SCOPED_TRACE(fmt::format("from trip {} to trip {}", warm, trips));

    // Some things come and go with timing: a picture still on its way, a connection that the services let linger.
    EXPECT_EQ(late.objects, early.objects);
    EXPECT_LE(late.textures, early.textures + 2);
    EXPECT_LE(late.files, early.files + 3);
    EXPECT_LE(late.sockets, early.sockets + 3);
    EXPECT_FALSE(late.roomsOpen);
    // Caches of fonts and pictures fill within the first trips; later the player rises a level, which brings a new
    // badge, and the promotion that comes after some minutes keeps its picture. Beyond that, no trip may keep anything
    // to speak of.
    EXPECT_LT(static_cast<double>(late.bytes) - static_cast<double>(early.bytes), 2.5e6 + 10e3 * (trips - warm));
}

}  // namespace
