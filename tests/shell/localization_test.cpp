#include "engine/data/content.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "shell/localization/localizer.h"
#include "support/game_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Localization : public GameTest {
protected:
    static Localizer& localizer() { return *Localizer::Instance(); }
    static void speak(std::string lines) {
        Content::addFile("Localization/test.txt", "KEY;TEXT\n" + lines);
        localizer().loadStrings("test");
    }
};

TEST_F(Localization, EnglishFillsEmptyTextsButNotMissingKeys) {
    speak("BACK;\r\nOK;Oui;ignored\r\nno separator\nEXIT ;Sortie");
    EXPECT_EQ(Localizer::text("BACK"), "BACK");
    EXPECT_EQ(Localizer::text("OK"), "Oui");
    EXPECT_EQ(Localizer::text("EXIT"), "#NOTFOUND#EXIT");
    EXPECT_FALSE(localizer().hasLocalizationFor("KEY"));
    EXPECT_EQ(localizer().getLocalizedTextId("Sortie"), "EXIT ");
}

TEST_F(Localization, ADoubledKeyIsReportedAndItsFirstTextKept) {
    speak("OK;first\nOK;second");
    EXPECT_EQ(Localizer::text("OK"), "first");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("'OK' twice")));
}

TEST_F(Localization, AnEmptyUnknownOrUnsafeCodeGivesTheDevicesLanguage) {
    Services::steer("device", "language", "German");
    for (const char* code : {"", "klingon", "../Localization/fr", "/etc/passwd"}) {
        localizer().loadStrings(code);
        EXPECT_EQ(Localizer::text("BACK"), "ZURÜCK") << code;
        EXPECT_EQ(hub().GetPlayerLanguage(), code);
    }
}

TEST_F(Localization, TheTestCodesShowKeysOrCrosses) {
    localizer().loadStrings("string");
    EXPECT_EQ(Localizer::text("GDPR_INFO"), "GDPR_INFO");
    localizer().loadStrings("x");
    EXPECT_EQ(Localizer::text("GDPR_INFO"), "XXXX");
}

TEST_F(Localization, PlaceholdersNestAndALoopIsCutOff) {
    speak("A;a{B}\nB;b\nLOOP;x{LOOP}");
    EXPECT_EQ(Localizer::LocalizeBracketsText("{A}, {B} {} {open"), "ab, b #NOTFOUND# {open");
    EXPECT_EQ(Localizer::LocalizeBracketsText("{LOOP}"), std::string(101, 'x') + "{LOOP}");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Error while translating multiple strings")));
}

TEST_F(Localization, LabelsAreLocalisedOnceEvenWhenCopied) {
    speak("A;one\\Ntwo");
    const Ref<SceneObject> label = spawn("{Text: {text: A}, LocalizeThis: {}}");
    EXPECT_EQ(instantiate(label)->find<Text>()->text(), "one\ntwo");
    EXPECT_EQ(spawn("{Text: {text: '<{A}>'}, LocalizeMultiple: {}}")->find<Text>()->text(), "<one\\Ntwo>");
}

TEST_F(Localization, EveryLanguageHasTheEnglishKeysAndCanBeDrawn) {
    const Localizer::Table english = Localizer::readTable("en");
    for (const LanguageName& language : Localizer::GetSupportedLocales().values()) {
        const Localizer::Table table = Localizer::readTable(language.ShortName);
        EXPECT_TRUE(table.keys() == english.keys()) << language.ShortName << ": run tools/sync-languages";
        for (const char32_t character : toCharacters(toUpper(language.LocalName) + join(table.values(), "")))
            ASSERT_TRUE(Ui::hasGlyph(character)) << language.ShortName << " " << fromCharacters({&character, 1});
    }
}

}  // namespace

}  // namespace corvane
