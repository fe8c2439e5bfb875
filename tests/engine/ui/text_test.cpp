#include "engine/ui/text.h"

#include "engine/core/text.h"
#include "engine/ui/text/text_layout.h"
#include "ui_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class TextTest : public UiTest {
protected:
    TextLayout layOut(std::string_view text) { return {fonts, parseMarkup(text), {.size = 100}}; }

    /// The number of glyphs on each line.
    std::vector<std::size_t> lineLengths(std::string_view text, float width) {
        std::vector<std::size_t> lengths;
        for (const TextLayout::Line& line : layOut(text).arrange(width).lines) lengths.push_back(line.end - line.begin);
        return lengths;
    }

    FontLibrary fonts;
};

TEST_F(TextTest, TagsNestIgnoreCaseAndLeaveOtherBracketsAlone) {
    const auto spans = parseMarkup("a<COLOR=#FF0000>b<Size=20><color=#00FF00>c</color>d</SIZE></Color>");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].color, std::nullopt);
    EXPECT_EQ(spans[2].color, Color::green());
    EXPECT_EQ(spans[3].color, Color::red());
    EXPECT_EQ(spans[3].size, 20);

    for (const std::string_view text : {"1 < 2 > 0", "<color=nonsense>", "<size=-4>", "<<color", "<>"}) {
        std::string shown;
        for (const TextSpan& span : parseMarkup(text)) shown += span.content;
        EXPECT_EQ(shown, text);
    }
}

TEST_F(TextTest, LinesBreakBetweenWordsAndBetweenIdeographs) {
    EXPECT_THAT(lineLengths("oo oo oo", 300), ElementsAre(6, 2));
    EXPECT_THAT(lineLengths("o\n\no", 300), ElementsAre(2, 1, 1));
    EXPECT_THAT(lineLengths("日本語日本", 300), ElementsAre(3, 2));
    EXPECT_THAT(lineLengths("日本語。日", 300), ElementsAre(2, 3)) << "a full stop never starts a line";
    EXPECT_THAT(lineLengths("ooo", 1), ElementsAre(1, 1, 1));
    EXPECT_FALSE(layOut("ภาษาไทยภาษาไทย").arrange(300).splitsWord);
}

TEST_F(TextTest, ThaiBreaksAtASpaceBeforeInsideAWord) {
    // Thai runs its words together, so a break between two of its letters may cut a word: a space comes first.
    const float roomForASyllableMore = layOut("ภาษาไทย ภา").arrange(kInfinity).size.x + 1;
    const std::size_t word = layOut("ภาษาไทย").pieces().size();
    EXPECT_THAT(lineLengths("ภาษาไทย ภาษาไทย", roomForASyllableMore), ElementsAre(word + 1, word));
    // Unless the space would leave the line less than half full.
    EXPECT_THAT(lineLengths("ภา ษาไทยภาษาไทย", roomForASyllableMore).front(), testing::Gt(word));
}

TEST_F(TextTest, NoBreakSpacesHoldTheirWordsTogetherAtTheWidthOfASpace) {
    const auto width = [&](std::string_view text) { return layOut(text).arrange(kInfinity).size.x; };
    // French marks: a no-break space is a word space of the same face, a narrow one a little less.
    EXPECT_FLOAT_EQ(width("oo\u00A0oo"), width("oo oo"));
    EXPECT_GT(width("oo\u202Foo"), width("oooo"));
    EXPECT_LT(width("oo\u202Foo"), width("oo oo"));
    // A line breaks only at the plain space, in front of the quotation, which stays whole.
    const float quotation = width("oo «\u00A0oo\u00A0»");
    EXPECT_THAT(lineLengths("oo «\u00A0oo\u00A0»", quotation - 1), ElementsAre(3, 6));
    EXPECT_THAT(lineLengths("oo\u202F! oo", width("oo\u202F! o")), ElementsAre(5, 2));
}

TEST_F(TextTest, IdeographsTakeTheFormsOfThePreferredLanguage) {
    // 直 is drawn differently in Chinese and in Japanese; kana and Latin letters keep their faces.
    const auto simplified = fonts.faceFor(U'直', false);
    const auto kana = fonts.faceFor(U'の', false);
    const auto latin = fonts.faceFor(U'a', false);
    fonts.preferCjk("JP");
    EXPECT_NE(fonts.faceFor(U'直', false), simplified);
    EXPECT_EQ(fonts.faceFor(U'の', false), fonts.faceFor(U'直', false));
    EXPECT_EQ(fonts.faceFor(U'a', false), latin);
    fonts.preferCjk("klingon");
    EXPECT_EQ(fonts.faceFor(U'直', false), simplified);
    EXPECT_EQ(fonts.faceFor(U'の', false), kana);
}

TEST_F(TextTest, FitShrinksRatherThanSplitAWord) {
    const TextLayout layout = layOut("CONTINUE");
    const float width = layout.arrange(kInfinity).size.x;
    const TextLayout::Block block = layout.fit({width / 2, 1000}, true, 0.2f);
    EXPECT_EQ(block.lines.size(), 1u);
    EXPECT_NEAR(block.scale, 0.48f, 0.021f);
    EXPECT_EQ(layout.fit({10, 10}, false, 0.2f).scale, 0.2f);
}

TEST_F(TextTest, EveryLanguageHasGlyphs) {
    for (const char32_t character : toCharacters("çñłåЯ中國한のไ€×"))
        EXPECT_TRUE(Ui::hasGlyph(character)) << +character;
    EXPECT_FALSE(Ui::hasGlyph(U'\U0010FFFD'));
}

TEST_F(TextTest, ListenersHearOnlyOfTextsThatEndAFrameVisible) {
    std::vector<std::string> shown;
    Ui::textShown().add(Callback<const Text&>::unowned([&](const Text& text) { shown.push_back(text.text()); }));
    show("{name: A, Text: {text: first}}, {name: B, active: false, Text: {text: hidden}}");
    the<Text>("A").setText("replaced at once");
    the<Text>("A").setText("second");
    runFrames(2);
    SceneObject::findByName("Canvas")->findChild("B")->setActive(true);
    runFrames();
    EXPECT_THAT(shown, ElementsAre("first", "second", "hidden"));
}

}  // namespace
}  // namespace corvane
