/*
 * Checks the layout of text, the font and its glyph atlas, UTF-8 conversion, and typing into a
 * field. Most tests share one label in a box of 120 by 200: they set its text, ask for its layout
 * and compare the letters as a string. The field tests put an InputField on that same label, tap
 * it to begin editing, and collect in entered what each finished edit hands over.
 */
#include "platform/ui/text.h"

#include "platform/fault.h"
#include "platform/ui/font.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/interface_test.h"
#include "platform/ui/utf8.h"

namespace thicket {
namespace {

class Lettering : public InterfaceTest {
protected:
    // What the label shows, with a bar wherever a new line begins.
    std::string Shown(std::string text) {
        label.text = std::move(text);
        std::u32string shown;
        const auto& letters = label.Layout().letters;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // Letters on one line share a pen height, so a change between neighbours marks a new
            // line. The space or newline at which a line breaks is not among the letters, hence
            // "one two|three go".
            if (i > 0 && letters[i].pen.y != letters[i - 1].pen.y) shown += U'|';
            shown += letters[i].code;
        }
        return Utf8::Encode(shown);
    }

    InputField& AddField() {
        InputField& field = label.Object().Add<InputField>();
        field.label = &label;
        // The limit counts letters and not bytes: four Korean syllables fit, though they take
        // twelve bytes.
        field.characterLimit = 4;
        field.onEndEdit.Add([this](const InputField& ended) { entered.push_back(ended.text); });
        return field;
    }

    Text& label = AddBox(canvas, {300, 300}, {120, 200}).Add<Text>();
    std::vector<std::string> entered;
};

TEST_F(Lettering, WrapsAtSpacesAndOnlyOtherwiseWithinWords) {
    label.wraps = true;
    EXPECT_EQ(Shown("one two three go"), "one two|three go");
    EXPECT_EQ(Shown("숲속의 작은친구들 안녕"), "숲속의|작은친구들|안녕");
    // A word with no spaces that is wider than the box has to be broken inside.
    EXPECT_EQ(Shown("가나다라마바사"), "가나다라마|바사");
    EXPECT_EQ(Shown("a\nb"), "a|b");
}

TEST_F(Lettering, ShrinksUntilItFits) {
    EXPECT_EQ(Shown("far too long for it"), "far too long for it");
    // The lower bound matters as much as the upper one: the text must shrink no further than it
    // needs to.
    EXPECT_THAT(label.Layout().size.x, testing::AllOf(testing::Gt(110), testing::Le(120)));
    label.shrinksToFit = false;
    EXPECT_GT(label.Layout().size.x, 150);
}

TEST_F(Lettering, ASideOfNoLengthSetsNoLimit) {
    label.wraps = true;
    UiRect& rect = label.Object().Get<UiRect>();
    // Without a width there is nothing to wrap or shrink to, so the text stays on one line at its
    // full size.
    rect.SetSize({0, 200});
    EXPECT_EQ(Shown("one two three go"), "one two three go");
    EXPECT_EQ(label.Layout().fontSize, label.fontSize);
    // The width limits again and the text wraps at 120, but a height of 0 must not shrink it.
    rect.SetSize({120, 0});
    EXPECT_EQ(Shown("one two three go"), "one two|three go");
    EXPECT_EQ(label.Layout().fontSize, label.fontSize);
}

TEST_F(Lettering, ReadsOnlyWellFormedColourTagsAndOnlyWhenRich) {
    EXPECT_EQ(Shown("<color=#00FF00FF>3</color>/5"), "3/5");
    EXPECT_EQ(label.Layout().letters[0].color, Color::Green);
    EXPECT_EQ(label.Layout().letters[1].color, std::nullopt);
    // These are a colour with letters that are not hex digits, a closing tag with nothing to
    // close, and a tag that is cut off. Each is shown as plain text.
    for (const char* broken : {"<color=#00FFZZ>a", "a</color>", "<color=#00"}) {
        EXPECT_EQ(Shown(broken), broken);
    }
    label.isRich = false;
    EXPECT_EQ(Shown("<color=#00FF00>a"), "<color=#00FF00>a");
}

TEST_F(Lettering, BrokenBytesAndMissingLettersShowAsQuestionMarks) {
    EXPECT_TRUE(Font::Current().HasGlyph(U'숲'));
    // Every broken byte gives a mark of its own: three for FF, C0 and 80, and two for the
    // unfinished EC 88. The emoji is well formed but has no glyph, so its four bytes give a single
    // mark.
    EXPECT_EQ(Shown("a\xFF\xC0\x80z\U0001F98A\xEC\x88"), "a???z???");
    EXPECT_EQ(Shown("\xF8\x88\x80\x80\x80"), "?????");  // No sequence is five bytes long.
}

using FontFile = EngineTest;

TEST_F(FontFile, OneThatIsNoFontIsFatal) {
    ReplaceAsset("fonts/interface.ttf", "no letters here");
    // The restart makes the engine look at the replaced file. It has to succeed itself, since the
    // error is expected only when the font is asked for.
    Restart();
    EXPECT_THAT([] { Font::Current(); },
                testing::ThrowsMessage<FatalError>("malformed asset fonts/interface.ttf: it is not a font"));
}

TEST(Utf8, CodesAtTheEdgesOfEachLengthGoBothWaysAndSurrogatesAreBroken) {
    // The last code of one byte, the first codes of two, three and four bytes, and the highest
    // code there is.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"\x7F", U"\x7F"},
        {"\xC2\x80", U"\x80"},
        {"\xE0\xA0\x80", U"\x800"},
        {"\xF0\x90\x80\x80", U"\x10000"},
        {"\xF4\x8F\xBF\xBF", U"\x10FFFF"},
    };
    for (const auto& [bytes, codes] : cases) {
        EXPECT_EQ(Utf8::Decode(bytes), codes) << bytes;
        EXPECT_EQ(Utf8::Encode(codes), bytes) << bytes;
    }
    // These bytes would spell U+DFFF, a surrogate, which UTF-8 does not allow. Each of the three
    // is marked as broken.
    EXPECT_EQ(Utf8::Decode("\xED\xBF\xBF"), U"???");
}

TEST_F(Lettering, TheAtlasStartsAfreshWhenItHasGrownTooLarge) {
    // The largest size fills the pages with the fewest letters.
    const auto find = [](char32_t code) {
        return GlyphAtlas::Current().Find(code, GlyphAtlas::kLargestPixelSize, 0).texture;
    };
    const Ref<const Texture> firstPage = find(U'가');
    RunFrames();
    EXPECT_TRUE(firstPage);
    // Every code is a new glyph, so the atlas must outgrow its limit. One frame with a single
    // glyph, as above, must not clear it.
    for (char32_t code = U'가'; code < U'가' + 5 * GlyphAtlas::kMostPages; ++code) find(code);
    RunFrames();
    EXPECT_FALSE(firstPage);
    const Texture* const freshPage = find(U'나');
    EXPECT_NE(freshPage, nullptr);
    EXPECT_EQ(find(U'가'), freshPage) << "drawn again on the new page";
}

TEST_F(Lettering, AFieldTakesComposedKoreanUpToItsLimit) {
    AddField();
    // The field is not being edited yet, so this must leave no trace in the text below.
    Type("unheard");
    Tap({300, 300});
    EXPECT_TRUE(Input::WantsText());

    Type("여우");
    InputFeed::Compose("ㄲ");
    // While a syllable is being composed, Backspace belongs to the composition and must not remove
    // 우.
    Press(Key::Backspace);
    EXPECT_EQ(label.text, "여우ㄲ");
    // The typed syllables replace the composed one. Two of the three fit within the limit of four,
    // and 들 is dropped.
    Type("꼬리들");
    EXPECT_EQ(label.text, "여우꼬리");
    // This removes the whole syllable 리 and not one of its bytes. Enter then takes the composed 마
    // into the text, which gives 여우꼬마.
    Press(Key::Backspace);
    InputFeed::Compose("마");
    Press(Key::Enter);
    EXPECT_THAT(entered, testing::ElementsAre("여우꼬마"));
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(Lettering, AFieldTakesTheSyllableBeingComposedOnlyOnce) {
    AddField();
    Tap({300, 300});
    Type("여");
    InputFeed::Compose("우");
    // Leaving the field takes in the composed 우. The composition is never cleared here, so taking
    // it again on return would give 여우우.
    Tap({900, 300});
    Tap({300, 300});
    EXPECT_EQ(label.text, "여우");
    Press(Key::Enter);
    EXPECT_THAT(entered, testing::ElementsAre("여우", "여우"));
}

TEST_F(Lettering, AFieldTakesSpacesAndNothingTypedOnceItsEditingEnds) {
    AddField();
    Tap({300, 300});
    Type("a b");
    Press(Key::Enter);
    Type("c");
    EXPECT_EQ(label.text, "a b");
    EXPECT_THAT(entered, testing::ElementsAre("a b"));
}

TEST_F(Lettering, AFieldShowsColourTagsAsTheyWereTyped) {
    AddField().characterLimit = 0;
    Tap({300, 300});
    Type("<color=#00FF00>a");
    // The tag is 15 characters long and the letter makes 16. They all fit because a limit of 0
    // means none, and the label must not read the tag as a colour.
    EXPECT_EQ(label.Layout().letters.size(), 16U);
}

TEST_F(Lettering, OnlyANewTouchElsewhereEndsTheEditingAndALockedFieldStaysShut) {
    InputField& field = AddField();
    // This finger is down before the editing begins, so its later move must not count as a touch
    // elsewhere.
    InputFeed::FingerDown(5, {900, 300});
    RunFrames();
    Tap({300, 300});
    InputFeed::FingerMove(5, {920, 300});
    RunFrames();
    EXPECT_TRUE(Input::WantsText()) << "a finger that was down already";

    Tap({900, 500});
    field.interactable = false;
    Tap({300, 300});
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(Lettering, ATapElsewhereEndsTheEditingAndHidingAbandonsIt) {
    InputField& field = AddField();
    Tap({300, 300});
    Type("ab");
    Tap({900, 300});
    Tap({300, 300});
    // Hiding the field closes it at once, without a frame, and hands nothing over: the single "ab"
    // comes from the tap elsewhere.
    field.SetActive(false);
    EXPECT_THAT(entered, testing::ElementsAre("ab"));
    EXPECT_FALSE(Input::WantsText());
}

}  // namespace
}  // namespace thicket
