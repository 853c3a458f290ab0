// With no power error and no crate, the shell the computer fires flies the path its aim
// simulated: over many landscapes, winds and positions, the real flight draws its shell at
// every simulated sample, ends after as many steps, and hits player 1 when the aim did.
#include "battlefield/drawing.h"
#include "battlefield/terrain.h"
#include "computer/computer_turn.h"
#include "computer/power_search.h"
#include "tests/support/view_fixture.h"

#include <random>

namespace {

std::vector<Bod> drah_letu(const PlayerState& s, std::int32_t vitr)
{
    const Bod start = hlaven(s.x, s.y, s.uhel);
    std::vector<Bod> v{start};
    Let let(start, s.uhel, s.sila, vitr);
    for (;;) {
        const Bod b = let.krok();
        v.push_back(b);
        if (vyhodnot(b, hrac, 0, vysky, true) != ImpactKind::zadny)
            return v;
    }
}

} // namespace

class MireniALet : public StandInViewTest {
protected:
    MireniALet() : StandInViewTest(Field::computer) {}
};

TEST_F(MireniALet, FiredShellFollowsTheSimulatedPath)
{
    std::mt19937 g(31337);
    auto mezi = [&g](int a, int z) { return std::uniform_int_distribution<int>(a, z)(g); };
    int zasahu = 0, nahradnich = 0;
    constexpr int pripadu = 300;
    for (int i = 0; i < pripadu; ++i) {
        computer_to_move();
        random.seed(static_cast<std::uint32_t>(g()));
        vytvor_krajinu();
        postav(0, mezi(40, 298));
        postav(1, mezi(492, W));
        vitr = mezi(-5, 5);
        const std::int32_t P = vitr < 2 ? mezi(31, 80) : mezi(26, 50);
        obtiznost = pokrocily;
        // Basic shell only: nothing held, nothing affordable, no energy bought.
        for (PlayerState& p : hrac) {
            p.penize = 0;
            p.naboje = {0, 0, 0, 0, 0};
        }
        Canvas& c = canvas();
        c.set_brush_color(clWhite);
        c.fill_rect(0, 0, c.width(), c.height());
        kresli_krajinu(c);
        kresli_tank(c, 0, 0);
        kresli_tank(c, 1, 0);

        PlayerState hraci[2] = {hrac[0], hrac[1]};
        hraci[1].uhel = P == pohled->poloha_uhlu(1) ? 90 + P : 180 - P;
        const Mireni m = hledej_silu(hraci, vitr, vysky);
        const bool trefa = m.konec.vysledek == ImpactKind::tank1 && m.sila < 200;
        SCOPED_TRACE(testing::Message()
                     << "case " << i << " x1 " << hrac[0].x << " x2 " << hrac[1].x << " uhel "
                     << hraci[1].uhel << " vitr " << vitr << " sila " << m.sila);

        random.next = {0}; // no drive away
        for (std::int32_t h : {1, 1, 1})
            random.next.push_back(h); // projectile rolls for Velka, Mini, Mega at Pokrocily
        random.next.push_back(vitr < 2 ? 80 - P : 50 - P);
        if (!trefa)
            random.next.insert(random.next.end(), {mezi(0, 29), mezi(0, 29)});
        random.next.push_back(6); // the power error 6 - 6 = 0

        // Every message processing after the shot begins is one flight step, made with the
        // shell drawn at the sample before it.
        std::vector<Bod> drah;
        bool strili = false;
        size_t kroku = 0;
        int chybnych_bodu = 0;
        pohled->pri_volani = [&, zachyt_mireni = pohled->pri_volani](const Volani& v) {
            zachyt_mireni(v);
            if (!strili && v.co == "vypni_ovladani" && pred_vystrelem.zachyceno) {
                strili = true;
                drah = drah_letu(hrac[1], vitr);
            } else if (strili && v.co == "zpracuj_zpravy") {
                const Bod b = kroku < drah.size() ? drah[kroku] : Bod{-1, -1};
                if (b.x >= 0 && b.y >= 0 && b.y < H && c.pixel(b.x, b.y) != clBlack)
                    ++chybnych_bodu;
                ++kroku;
            }
        };
        const std::int32_t energie1 = hrac[0].energie;
        tah_pocitace(*pohled);
        ASSERT_TRUE(pred_vystrelem.zachyceno);
        if (trefa) {
            ++zasahu;
            EXPECT_EQ(pred_vystrelem.ja.sila, m.sila);
            EXPECT_EQ(drah.back(), m.konec.bod);
            EXPECT_LT(hrac[0].energie, energie1) << "player 1 was not hit";
        } else {
            ++nahradnich;
        }
        // The flight's steps: one per sample before the end.
        EXPECT_EQ(kroku, drah.size() - 1);
        EXPECT_EQ(chybnych_bodu, 0);
    }
    std::printf("aim = flight: %d cases, %d hits, %d fallbacks\n", pripadu, zasahu, nahradnich);
    EXPECT_GT(zasahu, pripadu / 4);
}
