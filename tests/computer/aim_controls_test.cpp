// The computer aims by setting the scroll bars from code and relies on what their change
// handlers then do to the angle, the power and the tank. The stand-in view does the same
// without a window: here both are moved alike and must agree.
#include "battlefield/drawing.h"
#include "tests/support/battlefield_fixture.h"
#include "tests/support/stand_in_view.h"

#include <functional>

namespace {

struct Posun {
    int p;
    bool uhel; // the angle's bar, or else the power's
    int poloha;
};

// What one move left behind.
struct Po {
    std::int32_t uhel, sila;
    int poloha;
    QString popisek;
    QImage obraz;
    bool operator==(const Po&) const = default;
};

struct Displeje {
    std::function<int(int p, bool uhel)> poloha;
    std::function<QString(int p, bool uhel)> popisek;
};

} // namespace

class OvladaniZKodu : public BattlefieldTest {
protected:
    // The same moves on a view: before each, the aim is reset so that a handler that
    // runs shows, and the tanks are drawn afresh on a white picture.
    std::vector<Po> posouvej(BojistePohled& v, const Displeje& d, const std::vector<Posun>& tahy)
    {
        rovina(300);
        postav(0, 100);
        postav(1, 700);
        std::vector<Po> vysledky;
        for (const Posun& t : tahy) {
            hrac[t.p].uhel = 999;
            hrac[t.p].sila = 999;
            Canvas& c = v.platno();
            c.set_brush_color(clWhite);
            c.fill_rect(0, 0, c.width(), c.height());
            kresli_tank(c, t.p, 0);
            if (t.uhel)
                v.nastav_polohu_uhlu(t.p, t.poloha);
            else
                v.nastav_polohu_sily(t.p, t.poloha);
            vysledky.push_back(Po{hrac[t.p].uhel, hrac[t.p].sila, d.poloha(t.p, t.uhel),
                                  d.popisek(t.p, t.uhel), c.image().copy()});
        }
        return vysledky;
    }
};

TEST_F(OvladaniZKodu, TheStandInMovesTheAimAsTheWindowsScrollBarsDo)
{
    // Both bars start at 45 and 70; the same position again moves nothing, and a bar keeps
    // to its range (player 1's angle 0..85, player 2's 5..90, the power 10..200).
    const std::vector<Posun> tahy = {
        // clang-format off
        {1, true, 60},   {1, true, 60},  {1, true, 200},  {1, true, -5},  {1, true, 5},
        {0, true, 30},   {0, true, 30},  {0, true, 100},  {0, true, -3},
        {0, false, 150}, {0, false, 150}, {1, false, 500}, {1, false, 0},  {1, false, 10},
        // clang-format on
    };
    const std::vector<Po> okno =
        posouvej(*window,
                 {[this](int p, bool uhel) {
                      return (uhel ? window->scr_uhel(p) : window->scr_sila(p))->value();
                  },
                  [this](int p, bool uhel) {
                      return (uhel ? window->lbl_uhel(p) : window->lbl_sila(p))->text();
                  }},
                 tahy);

    NahradniPohled pohled;
    std::vector<long> ukazano;
    const std::vector<Po> nahrada =
        posouvej(pohled,
                 {[&](int p, bool uhel) {
                      ukazano.push_back(pohled.pocet("ukaz"));
                      return uhel ? pohled.panel[p].poloha_uhlu : pohled.panel[p].poloha_sily;
                  },
                  [&](int p, bool uhel) {
                      return QString::number(uhel ? pohled.panel[p].popisek_uhlu
                                                  : pohled.panel[p].popisek_sily);
                  }},
                 tahy);

    ASSERT_EQ(okno.size(), tahy.size());
    ASSERT_EQ(nahrada.size(), tahy.size());
    for (std::size_t i = 0; i < tahy.size(); ++i) {
        SCOPED_TRACE(testing::Message()
                     << "player " << tahy[i].p + 1 << (tahy[i].uhel ? " angle " : " power ")
                     << tahy[i].poloha);
        EXPECT_EQ(nahrada[i].uhel, okno[i].uhel);
        EXPECT_EQ(nahrada[i].sila, okno[i].sila);
        EXPECT_EQ(nahrada[i].poloha, okno[i].poloha);
        EXPECT_EQ(nahrada[i].popisek, okno[i].popisek);
        EXPECT_TRUE(nahrada[i].obraz == okno[i].obraz) << "the tank is redrawn alike";
    }
    // Spot checks, so that both cannot agree on doing nothing: player 2's angle mirrors its
    // position, an unchanged position runs no handler, and a moved angle is shown at once.
    EXPECT_EQ(okno[0].uhel, 120);
    EXPECT_EQ(okno[1].uhel, 999);
    EXPECT_EQ(okno[2].poloha, 90);
    EXPECT_EQ(okno[5].uhel, 60);
    EXPECT_EQ(okno[5].popisek, "60");
    EXPECT_EQ(okno[9].sila, 150);
    EXPECT_EQ(okno[11].poloha, 200);
    EXPECT_EQ((std::vector<long>(ukazano.begin(), ukazano.begin() + 3)),
              (std::vector<long>{1, 1, 2}));
}
