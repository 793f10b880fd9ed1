/*
 * Checks text lengths and cuts counted in UTF-16 units over UTF-8 strings, and the splitting of
 * colour tags into runs. Both parts are also fed malformed input, which has to come through as
 * counted bytes or plain text and not be lost.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ColorMarkup.h"
#include "engine/ui/Utf16.h"

namespace engine {
namespace {

struct LengthCase {
    const char* name;
    std::string text;
    int units;
};

TEST(Utf16Test, LengthsCountSixteenBitUnits) {
    // Characters beyond the basic plane take two units, so the family is 4 × 2 plus 3 joiners =
    // 11. Bytes that form no valid character count one unit each. The literal with the stray byte
    // is split because the b would otherwise be read as part of the hex escape.
    const LengthCase cases[] = {
        {"empty", "", 0},
        {"latin", "Ninja", 5},
        {"hangul syllables", "닌자거북이", 5},
        {"twelve hangul", "가나다라마바사아자차카타", 12},
        {"emoji beyond the basic plane", "😀", 2},
        {"mixed", "a😀한", 4},
        {"family of four joined", "👨‍👩‍👧‍👦", 11},
        {"flag", "🇰🇷", 4},
        {"cut-off emoji", std::string("😀").substr(0, 2), 2},
        {"stray continuation byte", "a\x80" "b", 3},
        {"overlong slash", "\xC0\xAF", 2},
        {"encoded surrogate", "\xED\xA0\x80", 3},
    };
    for (const LengthCase& c : cases) {
        EXPECT_EQ(Utf16::Length(c.text), c.units) << c.name;
    }
}

TEST(Utf16Test, PrefixesAndDeletionsKeepWholeCharacters) {
    // The emoji fills units 2 and 3, so a limit of 2 would cut it in half and it is left out
    // whole.
    EXPECT_EQ(Utf16::Prefix("a😀b", 2), "a");
    EXPECT_EQ(Utf16::Prefix("a😀b", 3), "a😀");
    EXPECT_EQ(Utf16::Prefix("닌자거북이", 3), "닌자거");
    EXPECT_EQ(Utf16::Prefix("abc", 10), "abc");
    EXPECT_EQ(Utf16::Prefix("abc", 0), "");
    EXPECT_EQ(Utf16::WithoutLast("a😀"), "a");
    EXPECT_EQ(Utf16::WithoutLast("닌자"), "닌");
    EXPECT_EQ(Utf16::WithoutLast("a\x80"), "a");
    EXPECT_EQ(Utf16::WithoutLast(""), "");
}

TEST(ColorMarkupTest, TagsColourTheirRunsAndAnythingMalformedStaysText) {
    // The half alpha shows whether a tag's colour is combined with the base alpha: yellow is
    // expected at 0.5, and the tag alpha 80 at 128 / 255 × 0.5.
    const Color white = Color::White().WithAlpha(0.5f);
    const Color yellow{1, 1, 0, 0.5f};

    const auto clear = ColorMarkup::Parse("<color=yellow>CLEAR!</color>", white);
    // Stops the test here on a wrong count, as the lines below index into the runs.
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_EQ(clear[0].text, "CLEAR!");
    EXPECT_EQ(clear[0].color, yellow);

    const auto mixed = ColorMarkup::Parse("Top <color=#FF000080>7</color> stage", white);
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[0].text, "Top ");
    EXPECT_EQ(mixed[1].text, "7");
    EXPECT_NEAR(mixed[1].color.a, 128.0f / 255.0f * 0.5f, 1e-6f);
    EXPECT_EQ(mixed[2].text, " stage");
    EXPECT_EQ(mixed[2].color, white);

    for (const char* literal : {"<color=mauve>x</color>", "</color>x", "<color=yellow x", "<colour=red>x"}) {
        const auto runs = ColorMarkup::Parse(literal, white);
        // Joined first, because the text may come back in more than one run; only the whole text
        // and the base colour matter.
        std::string joined;
        for (const TextRun& run : runs) {
            joined += run.text;
            EXPECT_EQ(run.color, white) << literal;
        }
        EXPECT_EQ(joined, literal);
    }
}

}  // namespace
}  // namespace engine
