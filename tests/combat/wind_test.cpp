// The wind roll on the battlefield: the new wind goes into vitr and onto its indicator.
#include "combat/wind.h"
#include "game/tarvana_hra.h"
#include "tests/support/recorders.h"

class WindTest : public PlatformTest {
protected:
    Tform_hra window;
};

TEST_F(WindTest, TheRollIsShownOnTheIndicator)
{
    struct Case {
        std::int32_t drawn, vitr;
        const char* caption;
    } cases[] = {{0, -5, "<<<<<"}, {5, 0, nullptr}, {10, 5, ">>>>>"}};
    for (const Case& c : cases) {
        random.next = {c.drawn};
        novy_vitr(window);
        EXPECT_EQ(vitr, c.vitr);
        const QString expected =
            c.caption ? QString::fromLatin1(c.caption) : QStringLiteral("Bezv\u011Bt\u0159\u00ED");
        EXPECT_EQ(window.lbl_vitr->text(), expected) << c.drawn;
    }
}
