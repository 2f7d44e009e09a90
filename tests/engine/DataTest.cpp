/*
 * Checks the engine's data code mostly by round trips: JSON becomes a record and is written again,
 * and files, preferences and pictures are stored and read back. Lap and Score are sample records
 * whose Fields methods name each member once, for reading and writing alike. The record tests take
 * a text by two paths, straight into the record and through a Json tree, and expect one result.
 * The preference tests run on the EngineTest fixture, where Launch plays the part of a restart.
 */
#include <climits>

#include "engine/data/Numbers.h"
#include "engine/data/Preferences.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"
#include "engine/render/RichText.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

struct Lap {
    // This default is what an empty object or a null in the list reads as, so `[null, {"time":
    // 2}]` gives 1.5 and 2.0.
    float time = 1.5f;
    constexpr void Fields(auto& field) { field("time", time); }
};

struct Score {
    std::string nick = "nobody";
    // Left out of the written text when it holds nothing, whereas a held empty string is written
    // as "".
    std::optional<std::string> flag;
    int points = 7;
    std::vector<Lap> laps;

    // The order of these calls is the order of the written keys, whatever order the input had. The
    // visitor gets the members themselves, so reading can fill them.
    constexpr void Fields(auto& field) {
        field("nick", nick);
        field("flag", flag);
        field("points", points);
        field("laps", laps);
    }
};

TEST(Records, ReadLooselyAndWriteInTheirOwnOrder) {
    // Each input stands beside what it is written back as. A null keeps the default and an unknown
    // key is skipped, however deep its value. Numbers and strings convert into each other: "-3.9"
    // is cut towards zero to -3, and 1e300 stops at the largest int. Of duplicate keys the first
    // counts, even a null one, so "nick" stays "nobody" although "late" follows.
    const std::pair<const char*, const char*> cases[]{
        {R"({"nick": null, "other": [1]})", R"({"nick":"nobody","points":7,"laps":[]})"},
        {R"({"laps": [{"time": 0.1}, {}], "flag": ""})",
         R"({"nick":"nobody","flag":"","points":7,"laps":[{"time":0.1},{"time":1.5}]})"},
        {R"({"nick": 12, "points": "-3.9"})", R"({"nick":"12","points":-3,"laps":[]})"},
        {R"({"nick": "\"\u0000\ud83d\ude00", "points": 1e300})",
         R"({"nick":"\"\u0000😀","points":2147483647,"laps":[]})"},
        {R"({"points": 1, "other": {"a": [{"b": []}]}, "laps": [null, {"time": 2}], "points": 2, "nick": null,)"
         R"( "nick": "late", "laps": []})",
         R"({"nick":"nobody","points":1,"laps":[{"time":1.5},{"time":2.0}]})"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(ToJson(FromJson<Score>(text)), written);
        Score fromTree;
        Records::Read(Json::Parse(text), fromTree);
        EXPECT_EQ(ToJson(fromTree), written) << text;
    }
}

TEST(Records, RefuseWhatIsMalformedOrOfAnotherKind) {
    // The nesting sits under a key that Score lacks, so skipping a value has to limit its depth
    // too, or 100,000 levels could exhaust the stack.
    const std::string abyss = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text :
         std::vector<std::string>{"", "null", "[]", "{", "{} x", std::string("{}\0x", 4), abyss, "{\"nick\": \"\xFF\"}",
                                  R"({"points": "many"})", R"({"laps": {}})", R"({"laps": [1]})", R"({"laps": [[]]})",
                                  R"({"nick": {"a": 1}})", R"({"nick": "\udddd"})", R"({"nick": "a\ud83dz"})",
                                  R"({"\udc00": 1})", R"({"nick": "\ud800\u0041"})"})
        EXPECT_THROW(FromJson<Score>(text), JsonError) << text.substr(0, 30);
    // Well-formed, but not a Score.
    for (const char* text : {"null", "[]", R"({"points": "many"})", R"({"laps": {}})", R"({"laps": [1]})",
                             R"({"laps": [[]]})", R"({"nick": {"a": 1}})"}) {
        Score fromTree;
        EXPECT_THROW(Records::Read(Json::Parse(text), fromTree), JsonError) << text;
    }
}

TEST(Json, NumbersComeBackExactly) {
    // The last literal is 2^53 + 1, which a double cannot hold, so the compiler already rounds it
    // to 9007199254740992. The text must carry enough digits to give back the same double.
    for (const double number : {0.1, 1.0 / 3, -123456.789e-200, 9007199254740993.0})
        EXPECT_EQ(Json::Parse(Json(number).Text()).AsDouble(), number);
    // Too large for a double to hold exactly, so whole numbers must not pass through one on the
    // way.
    EXPECT_EQ(Json::Parse("18446744073709551615").AsUint64(), UINT64_MAX);
    EXPECT_EQ(Json::Parse("-1").AsUint64(), 0);
    EXPECT_EQ(Json(NAN).Text(), "null");
    EXPECT_EQ(Json::Parse("-0.0"), Json(0));
}

TEST(Numbers, AreParsedWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT_MIN);
    // The last is one more than the largest int. "1.0" is refused here, although a record's int
    // field accepts "-3.9".
    for (const char* text : {"", " ", "+", "+-1", "1 2", "1.0", "0x1", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_EQ(ParseDouble(" -1.5e1 "), -15);
    for (const char* text : {"", "nan", "inf", "1e999", "1,5"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(Strings, CountUtf16UnitsAndNeverSplitACharacter) {
    // The first three characters take one unit each and the emoji takes two.
    EXPECT_EQ(Strings::Length("aş語😀"), 5);
    // The emoji would fill units three and four, so a limit of 3 drops it whole and a limit of 4
    // keeps it.
    EXPECT_EQ(Strings::Cut("aş😀b", 3), "aş");
    EXPECT_EQ(Strings::Cut("aş😀b", 4), "aş😀");
    // E8 opens a three-byte sequence that ends one byte early; each of the two stray bytes gets
    // its own replacement character.
    EXPECT_EQ(Strings::Valid("a\xE8\xAA"), "a\uFFFD\uFFFD");
}

TEST(Strings, TidyTextFromOutside) {
    EXPECT_EQ(Strings::Trimmed("\u3000\t a b\u00A0\n"), "a b");
    // The carriage return and the line feed each become a space, hence the two after the a.
    EXPECT_EQ(Strings::OneLine("a\r\nb\u2028c"), "a  b c");
    // U+202E, which reverses the direction of text, is dropped and leaves no space.
    EXPECT_EQ(Strings::OneLine(Strings::FromCodePoints(std::u32string{U'a', 0x202E})), "a");
    // Filling is a single pass: the "{1}" put in for {0} is not filled again. A number without an
    // argument and stray braces stay as they are.
    EXPECT_EQ(Strings::Fill("{1}/{0}/{2}/{/}{", {"{1}", "b"}), "b/{1}/{2}/{/}{");
}

TEST(RichText, TagsNestInEitherCaseQuotedOrNot) {
    const RichText text = RichText::Parse(R"(a<B>b<color="#FF000080"><size=30>c</size></COLOR></b>d)");
    EXPECT_EQ(text.plain, "abcd");
    ASSERT_EQ(text.runs.size(), 2);
    // Only styled text gets a run, so the first is "b", not the plain "a" before it.
    EXPECT_TRUE(text.runs[0].look.bold && !text.runs[0].look.color);

    const auto& [begin, end, look] = text.runs[1];
    EXPECT_EQ(text.plain.substr(begin, end - begin), "c");
    EXPECT_TRUE(look.bold);
    EXPECT_EQ(look.size, 30);
    EXPECT_EQ(look.color, Color::Bytes(255, 0, 0, 128));
}

TEST(RichText, WhatIsNoTagShowsAsItStands) {
    for (const char* markup : {"1 < 2 > 0", "<i>a</i>", "</b>", "<color=#12>", "<size=big>", "<b", "&c;"})
        EXPECT_EQ(RichText::Parse(markup).plain, markup);
}

TEST(RichText, OutsideTextCannotBecomeMarkup) {
    // The second must not be decoded into a tag, and the third would leave a whole "<b>" behind if
    // an inner tag were merely taken out.
    for (const std::string outside : {"</b><size=200>x", "&lt;b>", "<<b>b>"}) {
        const RichText text = RichText::Parse("<b>" + RichText::Literal(outside) + "</b>");
        EXPECT_EQ(text.plain, outside);
        // A tag that got through would end or split the one bold run.
        EXPECT_EQ(text.runs.size(), 1);
    }
}

TEST(Files, AreReplacedWholeOrNotAtAll) {
    const TempFolder folder;
    const std::string bytes("new\0bytes", 9);
    // Longer than what replaces it, so a write that failed to shorten the file would leave a tail.
    Files::Write(folder.path / "a", "old and longer");
    Files::Write(folder.path / "a", bytes);
    EXPECT_EQ(Files::Read(folder.path / "a"), bytes);

    // A folder already holds the name, so the write has to fail, and must then clear up after
    // itself: only "a" and "taken" may remain.
    fs::create_directory(folder.path / "taken");
    EXPECT_THROW(Files::Write(folder.path / "taken", "x"), std::system_error);
    EXPECT_THROW(Files::Read(folder.path / "taken"), std::system_error);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 2) << "A temporary file was left behind";
}

using PreferenceStore = EngineTest;

TEST_F(PreferenceStore, KeepsEachKindAcrossARestart) {
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "語\n\xFF");
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    Launch();

    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "語\n\uFFFD");
    // Kinds are not converted: asking for an int where a float is stored gives the fallback.
    EXPECT_EQ(Preferences::GetInt("float", 9), 9);
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(PreferenceStore, SetsADamagedFileAside) {
    const Path file = platform.folders.preferencesFile;
    // Stopped before the file is damaged, so that nothing the engine writes on its way out can
    // replace the damage.
    Shutdown();
    Files::Write(file, R"({"int": 1, )");
    Launch();

    EXPECT_FALSE(Preferences::Has("int"));
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), R"({"int": 1, )");
    EXPECT_TRUE(Logged(file.string() + " is damaged and has been set aside"));
}

TEST(Pictures, SurviveBothFormats) {
    Picture picture({16, 8});
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) picture.rgba[i] = picture.rgba[i + 3] = 200;
    // Nearly transparent, yet its red must survive. Multiplied by alpha and back, 200 would become
    // 5 and then about 182.
    picture.rgba[3] = 7;

    EXPECT_EQ(Picture::Decode(picture.ToPng()).rgba, picture.rgba);
    const Picture jpeg = Picture::Decode(picture.ToJpeg(90));
    EXPECT_EQ(jpeg.size, picture.size);
    // JPEG is lossy, so the far corner may be off by about 5 levels of 255. It has no alpha
    // either, so the pixel that had 7 comes back opaque.
    EXPECT_NEAR(jpeg.At(15, 7).r, 200 / 255.f, 0.02f);
    EXPECT_EQ(jpeg.At(0, 0).a, 1);
}

TEST(Pictures, BrokenOrEnormousOnesAreRefused) {
    const Picture picture({64, 64});
    const std::string png = picture.ToPng(), jpeg = picture.ToJpeg(90);
    std::string enormous = jpeg;
    // The marker takes two bytes, the segment length two and the sample precision one, hence the
    // 5. F0F0 is 61680 each way, about 15 GB of pixels at four bytes each.
    enormous.replace(enormous.find("\xFF\xC0") + 5, 4, "\xF0\xF0\xF0\xF0");  // The frame header's height and width.

    for (const std::string& bytes : std::vector<std::string>{"", "<svg/>", png.substr(0, png.size() / 2),
                                                             jpeg.substr(0, jpeg.size() - 20), enormous})
        EXPECT_THROW(Picture::Decode(bytes), PictureError);
}

}  // namespace
