// The wind roll and the indicator's caption.
#include "combat/wind_rules.h"
#include "tests/rules_support/rules_fixture.h"

#include <map>

class WindRulesTest : public PravidlaTest {};

// Draws 0 to 10 give winds -5 to 5: draw 0 gives -5 with "<<<<<", draw 10 gives 5 with ">>>>>".
TEST_F(WindRulesTest, EveryDrawGivesItsWindAndCaption)
{
    // Indexed by the draw; the null at index 5, wind 0, selects the calm text instead of arrows.
    const char* const captions[] = {"<<<<<", "<<<<", "<<<", "<<",   "<",    nullptr,
                                    ">",     ">>",   ">>>", ">>>>", ">>>>>"};
    for (int drawn = 0; drawn < 11; ++drawn) {
        // nahoda(11) is the drawn value modulo 11, whatever its size.
        hody({drawn + 11 * 1000});
        const std::int32_t v = nahodny_vitr();
        vse_vylosovano();
        EXPECT_EQ(v, drawn - 5);
        const QString expected = captions[drawn] ? QString::fromLatin1(captions[drawn])
                                                 : QStringLiteral("Bezv\u011Bt\u0159\u00ED");
        EXPECT_EQ(popisek_vetru(v), expected) << drawn;
    }
}

TEST_F(WindRulesTest, ManyRollsCoverTheRangeEvenly)
{
    losy.strict = false;
    losy.seed(20240611);
    // 11 winds times 10000 expected rolls each; the fixed seed makes the counts the same on every
    // run.
    constexpr int rolls = 110000;
    std::map<int, int> seen;
    for (int i = 0; i < rolls; ++i) {
        const std::int32_t v = nahodny_vitr();
        ASSERT_GE(v, -5);
        ASSERT_LE(v, 5);
        ++seen[v];
        const QString text = popisek_vetru(v);
        // A nonzero wind's caption is |v| arrows pointing its way, so -3 gives "<<<"; zero is
        // skipped because its caption is text.
        if (v != 0) {
            ASSERT_EQ(text.size(), std::abs(v));
            ASSERT_EQ(text.count(v < 0 ? QChar('<') : QChar('>')), std::abs(v));
        }
    }
    ASSERT_EQ(seen.size(), 11u);
    // 10000 expected each; five standard deviations is about 500.
    for (const auto& [wind, count] : seen)
        EXPECT_NEAR(count, rolls / 11, 500) << "wind " << wind;
}
