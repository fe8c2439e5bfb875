/*
 * Checks how a language file of KEY;TEXT lines becomes the texts on screen. Loading a code reads
 * its file, fills empty texts from English and also settles which font draws ideographs. Lookups,
 * placeholders and label components then work on the loaded table. Tests therefore put their files
 * into Content before they load. The last two tests concern the content check, which compares the
 * language files with English.
 */
#include "engine/core/run_state.h"
#include "engine/data/content.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font_library.h"
#include "shell/localization/language_check.h"
#include "shell/localization/localizer.h"
#include "support/game_test.h"

namespace corvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Localization : public GameTest {
protected:
    static Localizer& localizer() { return *Localizer::Instance(); }
    // Adds the header line and loads the result under the code "test", which counts as a known
    // language once its file exists.
    static void speak(std::string lines) {
        Content::addFile("Localization/test.txt", "KEY;TEXT\n" + lines);
        localizer().loadStrings("test");
    }
};

TEST_F(Localization, EnglishFillsEmptyTextsButNotMissingKeys) {
    // Mixes both kinds of line end. A third column is dropped, a line without a separator is
    // skipped, and keys are not trimmed: "EXIT " keeps its space, so looking up "EXIT" finds
    // nothing and gives the marker followed by the key.
    speak("BACK;\r\nOK;Oui;ignored\r\nno separator\nEXIT ;Sortie");
    EXPECT_EQ(Localizer::text("BACK"), "BACK");
    EXPECT_EQ(Localizer::text("OK"), "Oui");
    EXPECT_EQ(Localizer::text("EXIT"), "#NOTFOUND#EXIT");
    EXPECT_FALSE(localizer().hasLocalizationFor("KEY"));
    EXPECT_EQ(localizer().getLocalizedTextId("Sortie"), "EXIT ");
}

TEST_F(Localization, EachLoadFillsFromTheEnglishFileAsItIsThen) {
    speak("BACK;");
    EXPECT_EQ(Localizer::text("BACK"), "BACK");
    Content::addFile("Localization/en.txt", "KEY;TEXT\nBACK;Go back\n");
    // English is read anew by each load, so replacing its file takes effect here.
    localizer().loadStrings("test");
    EXPECT_EQ(Localizer::text("BACK"), "Go back");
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
        // The requested code is kept as the player's choice even though German was loaded in its
        // place.
        EXPECT_EQ(hub().GetPlayerLanguage(), code);
    }
}

TEST_F(Localization, TheTestCodesShowKeysOrCrosses) {
    localizer().loadStrings("string");
    EXPECT_EQ(Localizer::text("GDPR_INFO"), "GDPR_INFO");
    localizer().loadStrings("x");
    EXPECT_EQ(Localizer::text("GDPR_INFO"), "XXXX");
}

TEST_F(Localization, TheKeyCodeLeavesAnEmptyKeyToEnglish) {
    Services::steer("device", "language", "German");
    Content::addFile("Localization/de.txt", "KEY;TEXT\n;Leer\nBACK;ZURÜCK\n");
    Content::addFile("Localization/en.txt", "KEY;TEXT\n;Untitled\nBACK;Go back\n");
    localizer().loadStrings("string");
    // Under this code a text is its own key. For the empty key that is an empty text, which is
    // filled from English like other empty texts, hence "Untitled" and not "Leer".
    EXPECT_EQ(Localizer::text(""), "Untitled");
    EXPECT_EQ(Localizer::text("BACK"), "BACK");
}

TEST_F(Localization, PlaceholdersNestAndALoopIsCutOff) {
    speak("A;a{B}\nB;b\nLOOP;x{LOOP}");
    // {A} becomes a{B} and then ab. The empty braces look up an empty key, which is missing, and a
    // brace that is never closed stays as it is.
    EXPECT_EQ(Localizer::LocalizeBracketsText("{A}, {B} {} {open"), "ab, b #NOTFOUND# {open");
    // Each replacement turns {LOOP} into x{LOOP}. After 101 of them the work stops, leaving 101
    // crosses and the last placeholder, and one error is logged.
    EXPECT_EQ(Localizer::LocalizeBracketsText("{LOOP}"), std::string(101, 'x') + "{LOOP}");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Error while translating multiple strings")));
}

TEST_F(Localization, LabelsAreLocalisedOnceEvenWhenCopied) {
    speak("A;one\\Ntwo");
    const Ref<SceneObject> label = spawn("{Text: {text: A}, LocalizeThis: {}}");
    // The copy is made from a label that is already localised. Looking up its text as a key a
    // second time would give the not-found marker.
    EXPECT_EQ(instantiate(label)->find<Text>()->text(), "one\ntwo");
    // LocalizeMultiple leaves the written \N alone, whereas LocalizeThis turns it into a line
    // break.
    EXPECT_EQ(spawn("{Text: {text: '<{A}>'}, LocalizeMultiple: {}}")->find<Text>()->text(), "<one\\Ntwo>");
}

TEST_F(Localization, JapaneseKoreanAndHongKongTextsTakeTheirOwnFormsOfTheIdeographs) {
    // This ideograph has one code point but is drawn differently by region, so the language has to
    // decide which font face supplies it.
    const auto faceOfIdeograph = [] { return runState<FontLibrary>().faceFor(U'直', false); };
    localizer().loadStrings("zhCN");
    const auto simplified = faceOfIdeograph();
    for (const char* code : {"ja", "ko", "zhHK"}) {
        localizer().loadStrings(code);
        EXPECT_NE(faceOfIdeograph(), simplified) << code;
    }
    // Loading German afterwards shows that a regional choice does not outlast its language.
    localizer().loadStrings("de");
    EXPECT_EQ(faceOfIdeograph(), simplified);
}

TEST_F(Localization, EveryLanguageFilePassesTheContentCheck) { EXPECT_THAT(checkLanguageFiles(), IsEmpty()); }

TEST_F(Localization, TheContentCheckFindsWhatALanguageFileBreaks) {
    // Lines 2 and 3 of a file whose English has the keys BACK and TIME_LEFT.
    Content::addFile("Localization/en.txt", "KEY;TEXT\nBACK;BACK\nTIME_LEFT;<color=#{0}>{1}</color> left\n");
    // The lines that follow the header, and a part of the message they must cause.
    const struct {
        const char* german;
        const char* error;
    } breakages[] = {
        {"BACK;ZURÜCK\n", "de.txt: the key 'TIME_LEFT' is missing"},
        {"BACK;ZURÜCK\nTIME_LEFT;\nEXIT;BEENDEN\n", "de.txt:4: the key 'EXIT' is not in English"},
        {"BACK;ZURÜCK\nBACK;\nTIME_LEFT;\n", "de.txt:3: the key 'BACK' is there twice"},
        {"TIME_LEFT;\nBACK;\n", "de.txt: the keys are not in English's order"},
        {"BACK;\nTIME_LEFT;noch {1}\n",
         "de.txt:3: 'TIME_LEFT' has the placeholders {1} where English has </color> <color=#{0}> {1}"},
        {"BACK;\nTIME_LEFT;<color=#{1}>{0}</color> übrig\n", "de.txt:3: 'TIME_LEFT' has the placeholders"},
        {"BACK;ZURÜCK 😀\nTIME_LEFT;\n", "de.txt:2: 'BACK' has '😀' (U+1F600), which no font can draw"},
    };
    // Each pass replaces the whole German file, so the breakages do not add up.
    for (const auto& [german, error] : breakages) {
        Content::addFile("Localization/de.txt", std::string("KEY;TEXT\n") + german);
        EXPECT_THAT(checkLanguageFiles(), Contains(HasSubstr(error))) << german;
    }
    // The untranslated texts of the other languages, all empty, pass: English fills them.
    Content::addFile("Localization/de.txt", "KEY;TEXT\nBACK;\nTIME_LEFT;{1} übrig <color=#{0}></color>\n");
    // The last text has its placeholders in another order than English. That is allowed, as word
    // order differs between languages; only the set has to match, with a colour tag and the number
    // inside it counted as one placeholder.
    EXPECT_THAT(checkLanguageFiles(), Not(Contains(HasSubstr("de.txt"))));
}

}  // namespace

}  // namespace corvane
