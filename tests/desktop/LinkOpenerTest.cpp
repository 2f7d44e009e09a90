/*
 * Hands links to a small script in place of the desktop's opener, and checks which links are
 * reported as unopened and that the script's streams all lead to /dev/null. Failures turn up only
 * once the script has exited, so the test polls for them.
 */
#include <sys/stat.h>

#include "desktop/XdgUrlOpener.h"
#include "engine/data/Files.h"
#include "support/TempFolder.h"
#include "support/VirtualDesktop.h"

namespace {

using testing::UnorderedElementsAre;

// Stands in for xdg-open: it notes where its output goes, and opens web pages only.
TEST(LinkOpener, TellsWhatNothingOpenedAndKeepsTheOpenersWordsOffTheTerminal) {
    const TempFolder folder;
    const Path program = folder.path / "opener", notes = folder.path / "notes";
    Files::Write(program,
                 "#!/bin/sh\n"
                 "streams=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2)\n"
                 "echo \"$streams\" >> '" +
                     notes.string() +
                     "'\n"
                     "echo \"no method available for opening '$1'\"\n"
                     "case \"$1\" in https:*) exit 0;; *) exit 3;; esac\n");
    // A newly written file isn't executable, and the opener could not start it.
    chmod(program.c_str(), 0700);

    XdgUrlOpener opener(program);
    opener.Open("https://www.stridefall.example/privacy");
    opener.Open("mailto:support@stridefall.example?subject=Help");
    opener.Open("market://details?id=com.stridefall.online");
    std::vector<std::string> unopened;
    // Each call takes away what it returns, so the links are gathered over the rounds.
    WaitUntil([&] {
        std::ranges::move(opener.TakeUnopened(), std::back_inserter(unopened));
        // The store's page is never handed over; the two others have noted their three streams.
        return unopened.size() >= 2 && Files::Exists(notes) && std::ranges::count(Files::Read(notes), '\n') == 6;
    });
    // Leaves time for a wrong, late report of the https link, which the loop above would not wait
    // for.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::ranges::move(opener.TakeUnopened(), std::back_inserter(unopened));

    EXPECT_THAT(unopened, UnorderedElementsAre("mailto:support@stridefall.example?subject=Help",
                                               "market://details?id=com.stridefall.online"));
    std::string nowhere;
    for (int i = 0; i < 6; ++i) nowhere += "/dev/null\n";
    EXPECT_EQ(Files::Read(notes), nowhere);

    // A program that can't be started is reported at once, without polling.
    XdgUrlOpener missing(folder.path / "no-such-program");
    missing.Open("https://www.stridefall.example/privacy");
    EXPECT_THAT(missing.TakeUnopened(), UnorderedElementsAre("https://www.stridefall.example/privacy"));
}

}  // namespace
