/*
 * Holds the translation document against the scenes' own texts, and the active language against
 * the system's locale and the player's choice. NamesIn parses the document apart from the game's
 * own lookup, and two tests compare the names it gives, first language with language, then scene
 * with document. The others drive the game itself: across launches, on a copied template and
 * through the boot screens.
 */
#include <set>

#include "engine/core/SceneList.h"
#include "engine/data/Preferences.h"
#include "scenes/startup/Languages.h"
#include "scenes/startup/SceneServices.h"
#include "scenes/theme/Builders.h"
#include "support/GameTest.h"

namespace {

using testing::IsEmpty;

class Translation : public GameTest {
protected:
    /// Of the merged document, sorted; empty entries do not count.
    std::vector<std::string> NamesIn(const char* language) {
        pugi::xml_document document;
        document.load_string(translations->xmlFile.c_str());
        std::vector<std::string> names;
        for (const pugi::xml_node entry : document.child("language").child(language))
            if (entry.first_child()) names.emplace_back(entry.name());
        // Both set_symmetric_difference and binary_search need sorted input. Doubled names stay
        // doubled, and the difference counts copies, so an entry that stands twice in one language
        // only is reported.
        std::ranges::sort(names);
        return names;
    }

    Asset<TranslateSO> translations;
};

TEST_F(Translation, NoLanguageLacksAText) {
    Launch();
    const std::vector<std::string> english = NamesIn("en");
    // Without this, a document that could not be parsed would give empty lists throughout, and the
    // loop would find nothing to report.
    ASSERT_FALSE(english.empty());
    for (const Language& language : languages) {
        std::vector<std::string> unmatched;
        std::ranges::set_symmetric_difference(english, NamesIn(language.code), std::back_inserter(unmatched));
        EXPECT_THAT(unmatched, IsEmpty()) << language.code;
    }
}

// A scene is looked at as it is built, before any code has filled a text in. Comparing with the English entry also
// catches two different texts that bear one name.
TEST_F(Translation, EveryFixedTextOfEverySceneIsInTheDocument) {
    const std::set<std::string> filledByCode{"txtTabFeaturedSeason"};
    Launch();
    const std::vector<std::string> known = NamesIn("en");
    std::set<std::string> missing, different;
    for (const std::string& scene : SceneList::Names()) {
        Launch();
        SceneList::Load(scene);
        Step();
        for (Text* text : FindAll<Text>(Among::All)) {
            // The built text is copied before Translate, which may overwrite it.
            const std::string name = text->Owner().name, built = text->Shown();
            translations->Translate(*text);
            if (text->Shown() != built) different.insert(name + ": " + built + " / " + text->Shown());

            // A lower-case ASCII letter marks real wording: "Play" counts, while "100" or "OK" may
            // lack an entry.
            const bool worded = std::ranges::any_of(built, [](char c) { return c >= 'a' && c <= 'z'; });
            if (worded && name.starts_with("txt") && !filledByCode.contains(name) &&
                !std::ranges::binary_search(known, name))
                missing.insert(name + ": " + built);
        }
    }
    EXPECT_THAT(missing, IsEmpty());
    EXPECT_THAT(different, IsEmpty());
}

TEST_F(Translation, TheFirstStartFollowsTheSystemAndLaterOnesThePlayer) {
    const char* const cases[][3]{{"zh", "TW", "en"}, {"zh", "CN", "zh"}, {"nl", "NL", "en"}, {"pt", "BR", "pt"}};
    for (const auto& [language, region, expected] : cases) {
        profile.facts.language = language;
        profile.facts.region = region;
        Launch();
        EXPECT_EQ(translations->ActiveLang(), expected) << language << region;
        EXPECT_EQ(translations->allLangs.at(Preferences::GetInt("GameLangId")), expected);
        // The launch has saved GameLangId. Unless it is wiped, the next case would be a later
        // start and not a first one.
        Preferences::DeleteAll();
    }

    Click("btnLanguage");
    Screenshot("languages");
    Click("btnLang_tr");
    EXPECT_EQ(TextOf("txtOk"), "Tamam");
    // The system still reports pt and BR from the last case, so a Turkish text after this launch
    // can come only from the saved choice.
    Launch();
    EXPECT_EQ(TextOf("txtOk"), "Tamam");
    EXPECT_EQ(Shown("imgLanguageFlag").Require<Image>().sprite->name, "TR");
}

using OwnTranslation = EngineTest;

TEST_F(OwnTranslation, ReachesTextsMadeLaterAndReadsEntitiesInPlainAndRichOnes) {
    const Asset<TranslateSO> translations;
    EXPECT_EQ(translations->ActiveLang(), "--");
    translations->xmlFile = "<language><en><txtA>Fish &amp; <b>chips</b> &lt;3</txtA></en></language>";
    Stage(BuildTranslateSystem);

    const Object& row = Object::Template("Row", nullptr, [](Object& copy) {
        Ui::Label(copy, "txtA", "plain");
        Ui::Label(copy, "txtA", "rich", Theme::Rich(Theme::body));
        Ui::Label(copy, "txtUnknown", "kept");
    });
    // Copied after the translating system was built, so these texts did not exist when it started.
    Object& copy = row.Copy();
    copy.SetActive(true);

    const std::vector<Text*> texts = copy.GetInTree<Text>();
    EXPECT_EQ(texts[0]->Shown(), "Fish & chips <3");
    EXPECT_EQ(texts[1]->Shown(), "Fish & chips <3");
    EXPECT_THAT(texts[1]->text, testing::HasSubstr("<b>chips</b>"));
    EXPECT_EQ(texts[2]->Shown(), "kept");
}

TEST_F(Translation, TheBootScreensFitInEveryLanguage) {
    AllowError("500");
    profile.facts.installerName = "com.android.vending";
    profile.signIn.outcome = "failure";
    services.Configure(R"({"and_mandatory_login": true})");
    const auto look = [&](const std::string& screen) {
        AdvanceUntil([&] { return Visible(screen); });
        for (int index = 0; const Language& language : languages) {
            // ChangeLang takes a position, not a code; index and language advance together, so the
            // code names the right screenshot.
            The<TranslateSystem>().ChangeLang(index++);
            EXPECT_THAT(ClippedTexts(), IsEmpty()) << screen;
            if (std::getenv("STRIDEFALL_SHOTS")) Screenshot(screen + "-" + language.code);
        }
    };

    // The failing check has to be in place before the launch and stay until PanelInternetCheck was
    // looked at; restoring it lets the boot go on to the sign-in, whose set failure leads to
    // PanelLogin.
    services.Fail("/check");
    Launch();
    look("PrivacyPanel");
    AcceptPrivacyTerms();
    AwaitScene("LoginScene");
    look("PanelInternetCheck");
    services.Restore("/check");
    look("LoggingInAnim");
    look("PanelLogin");
}

}  // namespace
