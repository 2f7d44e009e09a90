/*
 * Checks the store that keeps drawn SVG art as PNG files, named by the art, its size in pixels and
 * the version of the SVG library. Draw asks the caller's function for a scale, looks for a usable
 * file, and draws and keeps a new one if there is none; Find looks in the same way but neither
 * draws nor writes. A note beside the drawings, library.txt, lets the version be known without
 * loading the library. Many tests plant a plain red picture under the expected name, so that a
 * picture taken from a file cannot be mistaken for a fresh drawing.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Drawings.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// Its own size is 40 by 20, so a scale of 1.5 gives 60 by 30 pixels, 2 gives 80 by 40, and 3 gives
// 120 by 60.
const std::string art = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
<rect x="5" y="5" width="20" height="10" fill="#3a7" opacity=".6"/><circle cx="30" cy="10" r="7" fill="#e52"/></svg>)";

class DrawingsTest : public testing::Test {
protected:
    /// The drawings, and not the note of the library that drew them.
    std::vector<Path> Kept() const {
        std::vector<Path> files;
        // The order of a directory listing is unspecified, so the tests take front() only while a
        // single drawing is kept.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path))
            if (entry.path().filename() != "library.txt") files.push_back(entry.path());
        return files;
    }

    // Must stay above drawings: members are built in the order of declaration, and drawings is
    // built from this path.
    TempFolder folder;
    const Drawings drawings{folder.path};
};

}  // namespace

TEST_F(DrawingsTest, AKeptDrawingIsTakenAsItIsUnlessItIsDamagedOrOfAnotherSize) {
    std::vector<Vec2> owns;
    // Notes the size it is handed, so the test can check that the art's own size arrives on each
    // call, including those answered from a file.
    const auto half = [&](Vec2 own) {
        owns.push_back(own);
        return 1.5f;
    };
    const Picture drawn = Picture::FromSvg(art, 1.5f);
    EXPECT_EQ(drawings.Draw(art, half).rgba, drawn.rgba);
    ASSERT_EQ(Kept().size(), 1u);
    const Path file = Kept().front();
    EXPECT_EQ(Picture::Decode(Files::Read(file)).rgba, drawn.rgba);

    // What is kept is what the next start shows.
    Picture red(Size(60, 30));
    // Sets the red and alpha bytes of each four-byte pixel, which makes a picture that the art
    // could never give.
    for (std::size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
    Files::Write(file, red.ToPng());
    EXPECT_EQ(drawings.Draw(art, half).rgba, red.rgba);

    // The second is a sound PNG but one pixel too wide, so decoding alone is not enough: the size
    // must match what was asked for as well.
    for (const std::string& damage : {std::string("not a picture"), Picture(Size(61, 30)).ToPng()}) {
        Files::Write(file, damage);
        EXPECT_EQ(drawings.Draw(art, half).rgba, drawn.rgba) << damage.size();
        EXPECT_EQ(Picture::Decode(Files::Read(file)).rgba, drawn.rgba) << "And it is kept again";
    }
    EXPECT_THAT(owns, testing::Each(Vec2(40, 20)));

    EXPECT_EQ(drawings.Draw(art, [](Vec2) { return 3.f; }).size, Size(120, 60));
    // One more space in the text changes the name though not the look, so the art is drawn and
    // kept anew.
    EXPECT_EQ(drawings.Draw(art + " ", half).size, Size(60, 30));
    EXPECT_EQ(Kept().size(), 3u) << "Another size, and other art, are other drawings";
}

TEST_F(DrawingsTest, ThoseDrawnAheadAreTakenFirstAndNeverReplaced) {
    TempFolder ahead;
    const Drawings both(folder.path, ahead.path);
    const auto twice = [](Vec2) { return 2.f; };
    // Has to be the very name that Draw works out, so it takes the scaled size, 80 by 40, and the
    // version of the library in use.
    const Path file = ahead.path / Drawings::Name(art, Size(80, 40), Picture::LoadSvgLibrary().version);
    Picture red(Size(80, 40));
    for (std::size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
    Files::Write(file, red.ToPng());
    EXPECT_EQ(both.Draw(art, twice).rgba, red.rgba);
    EXPECT_THAT(Kept(), testing::IsEmpty());

    // Damage in the folder drawn ahead is passed over, not mended: the new drawing goes to the
    // store's own folder and this file stays as it is.
    Files::Write(file, "damaged");
    EXPECT_EQ(both.Draw(art, twice).rgba, Picture::FromSvg(art, 2).rgba);
    EXPECT_EQ(Files::Read(file), "damaged");
    EXPECT_EQ(Kept().size(), 1u) << "Kept where the game keeps its own";

    // The build draws the block atlas ahead, at the size that the world asks for.
    const std::string atlas = Files::Read(BuildPath("assets/art/blocks.svg"));
    const Drawings built(folder.path, BuildPath("drawn"));
    EXPECT_EQ(built.Draw(atlas, twice).rgba, Picture::FromSvg(atlas, 2).rgba);
    // The one file is still the drawing made after the damage above; drawing the atlas would have
    // added a second.
    EXPECT_THAT(Kept(), testing::SizeIs(1)) << "Nothing was drawn";
}

TEST_F(DrawingsTest, TheyAreKnownByTheVersionOfTheLibraryThatWouldDrawThemNow) {
    const Picture::SvgLibrary& library = Picture::LoadSvgLibrary();
    EXPECT_THAT(library.version, testing::MatchesRegex(R"(2\.[0-9]+\.[0-9]+)"));
    EXPECT_TRUE(Files::Exists(library.file)) << library.file;

    const auto once = [](Vec2) { return 1.f; };
    const Picture drawn = drawings.Draw(art, once);
    ASSERT_EQ(Kept().size(), 1u);
    EXPECT_EQ(Kept().front().filename(), Drawings::Name(art, Size(40, 20), library.version));

    // A note left by another version of the library in the same file, which a later start trusts without loading it.
    const Path note = folder.path / "library.txt";
    const std::string learnt = Files::Read(note);
    ASSERT_TRUE(learnt.starts_with(library.version + "\n")) << learnt;
    // Only the version changes. The library's path and the identity after it still match the file
    // on disk, so the note is believed and the names are made with 2.40.9.
    Files::Write(note, "2.40.9" + learnt.substr(library.version.size()));
    Picture red(Size(40, 20));
    for (std::size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
    Files::Write(folder.path / Drawings::Name(art, Size(40, 20), "2.40.9"), red.ToPng());
    EXPECT_EQ(drawings.Draw(art, once).rgba, red.rgba);
    EXPECT_EQ(drawings.Find(art, once)->rgba, red.rgba);

    // Upgraded since: the file that the note names is not the one it was, so the drawing is the new library's.
    const std::string identity = learnt.substr(learnt.find('\n', library.version.size() + 1) + 1);
    // In turn: an identity that does not match, empty lines, no lines at all, and a version that
    // holds a path. The last has the right file and identity, but a version becomes part of a file
    // name, and "../" would lead out of the folder.
    for (const std::string& stale : {"2.40.9\n" + library.file + "\n1 2 3 4 5 \n", "2.40.9\n\n\n"s, "damaged"s,
                                     "../2.40.9\n" + library.file + "\n" + identity}) {
        Files::Write(note, stale);
        // With the note refused, the version comes from the library itself, which leads back to
        // the first drawing and not to the red one.
        EXPECT_EQ(drawings.Find(art, once)->rgba, drawn.rgba) << stale;
        EXPECT_EQ(Files::Read(note), stale) << "Finding writes nothing";
        EXPECT_EQ(drawings.Draw(art, once).rgba, drawn.rgba) << stale;
        EXPECT_EQ(Files::Read(note), learnt) << "Learnt again";
    }
    // The first drawing and the planted red one: learning the version again made no further files.
    EXPECT_EQ(Kept().size(), 2u);
}

TEST(Drawings, AStartWhoseDrawingsAreAllThereNeedNotLoadTheLibraryToKnowThem) {
    const auto loaded = [] {
        // RTLD_NOLOAD gives a handle only if the library is already in the process. That handle
        // counts as a use of it, so it is closed again at once.
        void* library = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_NOLOAD);
        return library && dlclose(library) == 0;
    };
    if (loaded()) GTEST_SKIP() << "Loaded by an earlier test in this process";
    // The build left a note beside what it drew ahead, as a start leaves one beside what it drew.
    const TempFolder folder;
    // Without the note the version would have to be asked of the library, which would load it and
    // fail the last check.
    std::filesystem::copy(BuildPath("drawn/library.txt"), folder.path / "library.txt");
    const Drawings built(folder.path, BuildPath("drawn"));
    const std::string atlas = Files::Read(BuildPath("assets/art/blocks.svg"));
    const auto twice = [](Vec2) { return 2.f; };
    EXPECT_TRUE(built.Find(atlas, twice));
    // At a scale of 2, so the atlas itself is 512 by 512.
    EXPECT_EQ(built.Draw(atlas, twice).size, Size(1024, 1024));
    EXPECT_FALSE(loaded());
}

TEST_F(DrawingsTest, FindingTakesWhatIsKeptAndNeitherDrawsNorKeepsNorPassesDamageBy) {
    const auto twice = [](Vec2) { return 2.f; };
    EXPECT_FALSE(drawings.Find(art, twice));
    EXPECT_THAT(Kept(), testing::IsEmpty());

    const Picture drawn = drawings.Draw(art, twice);
    ASSERT_TRUE(drawings.Find(art, twice));
    EXPECT_EQ(drawings.Find(art, twice)->rgba, drawn.rgba);

    // Find must report damage as nothing found and leave the file alone, so that a later Draw
    // still comes upon it.
    Files::Write(Kept().front(), "damaged");
    EXPECT_FALSE(drawings.Find(art, twice));
    EXPECT_EQ(Files::Read(Kept().front()), "damaged") << "Left to the drawing, which says so";
    EXPECT_FALSE(drawings.Find("<svg viewBox=\"0 0 4 4\"/>", twice)) << "A size that only drawing tells";
}

TEST_F(DrawingsTest, TheLeastRecentlyUsedGoOnceThereAreTooMany) {
    // Each width gives another text and another size, so each call adds a file, and the width
    // tells afterwards which file is which.
    const auto Line = [](int width) {
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="1"><rect width="{}" height="1"/></svg>)",
            width, width);
    };
    for (int width = 1; width <= Drawings::kept; ++width) drawings.Draw(Line(width), [](Vec2) { return 1.f; });
    ASSERT_EQ(Kept().size(), std::size_t{Drawings::kept});

    // Every file was written within moments; two of them were last used an hour ago, and one of those is used now.
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - 1h;
    Path unused, used;
    for (const Path& file : Kept()) {
        // The file is decoded to learn its width, as this test does not rely on how names are
        // made.
        const Size size = Picture::Decode(Files::Read(file)).size;
        if (size.x == 5) unused = file;
        if (size.x == 6) used = file;
    }
    std::filesystem::last_write_time(unused, hourAgo);
    std::filesystem::last_write_time(used, hourAgo);
    // Answered from the folder, so it adds no file, but it must renew the file's time or this one
    // could go in place of the other.
    drawings.Draw(Line(6), [](Vec2) { return 1.f; });

    // One over the limit, so one file has to go, and that is the one of width 5.
    drawings.Draw(Line(Drawings::kept + 1), [](Vec2) { return 1.f; });
    EXPECT_EQ(Kept().size(), std::size_t{Drawings::kept});
    EXPECT_FALSE(Files::Exists(unused));
    EXPECT_TRUE(Files::Exists(used));
}

TEST(Drawings, TheirOwnSizeIsReadFromTheRootElementWhenItIsInPlainPixels) {
    // Attribute names must match whole: stroke-width and data-height are not the size. Order, kind
    // of quotes and a px suffix do not matter. Other units, a missing or negative side, or a tag
    // that is never closed give nothing.
    const std::pair<std::string, std::optional<glm::dvec2>> cases[]{
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="380" height="560">)", glm::dvec2(380, 560)},
        {"<?xml version=\"1.0\"?>\n<!-- art -->\n<svg\nheight='7'\twidth=\"12.5px\">", glm::dvec2(12.5, 7)},
        {R"(<svg stroke-width="3" width="10" data-height="9" height="4">)", glm::dvec2(10, 4)},
        {R"(<svg width="10mm" height="4mm">)", std::nullopt},
        {R"(<svg viewBox="0 0 10 10">)", std::nullopt},
        {R"(<svg width="10">)", std::nullopt},
        {R"(<svg width="-3" height="4">)", std::nullopt},
        {R"(<svg width="3" height="4")", std::nullopt},
        {"a picture", std::nullopt},
    };
    for (const auto& [svg, own] : cases) EXPECT_EQ(Drawings::OwnSize(svg), own) << svg;
}
