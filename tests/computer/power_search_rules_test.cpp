#include "computer/power_search.h"
#include "tests/rules_support/rules_fixture.h"

#include <random>

namespace {

// A rolling landscape within the generator's rows 250..375 and both tanks on it.
struct Bojiste {
    PlayerState hraci[2];
    Heightmap h{};
    std::int32_t vitr = 0;
};

Bojiste nahodne_bojiste(std::mt19937& g)
{
    Bojiste b;
    auto mezi = [&g](int a, int z) { return std::uniform_int_distribution<int>(a, z)(g); };
    int radek = mezi(250, 375);
    int sklon = 0;
    for (int c = 0; c <= 800; ++c) {
        if (c % 20 == 0)
            sklon = mezi(-3, 3);
        radek = std::clamp(radek + sklon, 250, 375);
        b.h[c] = radek;
    }
    b.hraci[0].x = mezi(40, 298);
    b.hraci[1].x = mezi(492, W);
    for (PlayerState& p : b.hraci)
        p.y = b.h[p.x - 15] + 1;
    b.hraci[1].uhel = mezi(100, 170);
    b.vitr = mezi(-5, 5);
    return b;
}

// Flat ground at row 300 with the tanks at x1 and x2.
Bojiste rovne_bojiste(std::int32_t x1, std::int32_t x2, std::int32_t uhel)
{
    Bojiste b;
    b.h.fill(300);
    b.hraci[0].x = x1;
    b.hraci[1].x = x2;
    for (PlayerState& p : b.hraci)
        p.y = b.h[p.x - 15] + 1;
    b.hraci[1].uhel = uhel;
    return b;
}

} // namespace

// The aim must be the first power whose path ends in player 1's box, and that path must
// be the one the flight takes: the flight's tests with the crate test on find the same end
// when no crate lies.
TEST(HledaniSily, StopsAtTheFirstPowerThatHitsPlayerOneAndTheFlightAgrees)
{
    std::mt19937 g(20240611);
    int zasahu = 0;
    for (int i = 0; i < 400; ++i) {
        const Bojiste b = nahodne_bojiste(g);
        SCOPED_TRACE(testing::Message()
                     << "case " << i << " x1 " << b.hraci[0].x << " x2 " << b.hraci[1].x << " uhel "
                     << b.hraci[1].uhel << " vitr " << b.vitr);
        const Mireni m = hledej_silu(b.hraci, b.vitr, b.h);
        ASSERT_GE(m.sila, 20);
        ASSERT_LE(m.sila, 200);
        const Bod start = hlaven(b.hraci[1].x, b.hraci[1].y, b.hraci[1].uhel);
        const int hledano_do = m.konec.vysledek == ImpactKind::tank1 ? m.sila : 201;
        for (int s = 20; s < hledano_do; ++s)
            ASSERT_NE(
                simuluj_let(start, b.hraci[1].uhel, s, b.vitr, b.hraci, 0, b.h, false).vysledek,
                ImpactKind::tank1)
                << "power " << s << " hits sooner";
        if (m.konec.vysledek != ImpactKind::tank1) {
            EXPECT_EQ(m.sila, 200);
            continue;
        }
        ++zasahu;
        const KonecLetu let =
            simuluj_let(start, b.hraci[1].uhel, m.sila, b.vitr, b.hraci, 0, b.h, true);
        EXPECT_EQ(let.vysledek, ImpactKind::tank1);
        EXPECT_EQ(let.bod, m.konec.bod);
        EXPECT_TRUE(v_tanku(m.konec.bod, b.hraci[0].x, b.hraci[0].y));
    }
    // About half of such fields can be hit at the rolled angle; a search that never hits
    // would prove nothing.
    EXPECT_GT(zasahu, 100);
}

TEST(HledaniSily, WallBeforeTheBarrelLeavesThePowerAt200)
{
    Bojiste b = rovne_bojiste(100, 690, 0);
    // Ground up to the picture's top right beside the computer's tank.
    for (int c = 650; c <= 656; ++c)
        b.h[c] = 0;
    for (std::int32_t vitr : {-5, 0, 5}) {
        for (std::int32_t uhel : {100, 130, 149, 170}) {
            b.hraci[1].uhel = uhel;
            const Mireni m = hledej_silu(b.hraci, vitr, b.h);
            EXPECT_EQ(m.sila, 200) << uhel << " " << vitr;
            EXPECT_NE(m.konec.vysledek, ImpactKind::tank1);
        }
    }
}

TEST(HledaniSily, OwnTankInTheWayIsNotAHit)
{
    // Straight up in calm air every shell falls back on the computer's own tank.
    const Bojiste b = rovne_bojiste(100, 690, 90);
    const Mireni m = hledej_silu(b.hraci, 0, b.h);
    EXPECT_EQ(m.sila, 200);
    EXPECT_EQ(m.konec.vysledek, ImpactKind::tank2);
}

class ChybaSily : public PravidlaTest {};

TEST_F(ChybaSily, ErrorRangeBySkillAndTheClamp)
{
    struct Case {
        std::int32_t obtiznost, sila, hod, po;
    } cases[] = {
        {trenink, 100, 0, 110},     {trenink, 100, 19, 91},    {zacatecnik, 100, 0, 108},
        {zacatecnik, 100, 15, 93},  {pokrocily, 100, 0, 106},  {pokrocily, 100, 11, 95},
        {profesional, 100, 0, 105}, {profesional, 100, 9, 96}, {expert, 100, 0, 104},
        {expert, 100, 7, 97},       {trenink, 199, 0, 200},    {trenink, 12, 19, 10},
        {expert, 200, 0, 200},      {expert, 10, 7, 10},
    };
    for (const Case& c : cases) {
        losy.next = {c.hod};
        EXPECT_EQ(pokazena_sila(c.sila, c.obtiznost), c.po)
            << c.obtiznost << " " << c.sila << " " << c.hod;
        EXPECT_TRUE(losy.next.empty());
    }
}

// Flat ground at row 300, player 1 at (100, 301), the computer at (690, 301) aiming at 135
// in calm air: the launch point is (trunc(676 - 14.14), trunc(292 - 14.14)) = (661, 277)
// and at power s, with v = 0.70711 s, T = 0.04 n:
//   x = 661 - v T,   y = 277 - v T + 4.905 T^2.
// s = 72 (v = 50.912): at T = 10.84 x = 109.11 and y = 277 - 551.89 + 576.37 = 301.48, the
// ground seven columns right of player 1's box (columns 68..102, rows 292..302).
// s = 73 (v = 51.619): at T = 10.80 (103.51, 291.63) is just outside the box, at
// T = 10.84 (101.45, 293.82) inside it: the first power that hits.
TEST(HledaniSily, FirstHitOnFlatGroundComputedByHand)
{
    Bojiste b = rovne_bojiste(100, 690, 135);
    const Mireni m = hledej_silu(b.hraci, 0, b.h);
    EXPECT_EQ(m.sila, 73);
    EXPECT_EQ(m.konec.vysledek, ImpactKind::tank1);
    EXPECT_EQ(m.konec.bod, (Bod{101, 293}));
    const KonecLetu kratka = simuluj_let(Bod{661, 277}, 135, 72, 0, b.hraci, 0, b.h, false);
    EXPECT_EQ(kratka.vysledek, ImpactKind::zem);
    EXPECT_EQ(kratka.bod, (Bod{109, 301}));
}

TEST_F(ChybaSily, FallbackDrawsThePowerBeforeTheAngle)
{
    struct Case {
        std::int32_t hod_sily, hod_uhlu, sila, uhel;
    } cases[] = {{0, 0, 70, 110}, {29, 29, 99, 139}, {10, 15, 80, 125}, {30, 31, 70, 111}};
    for (const Case& c : cases) {
        hody({c.hod_sily, c.hod_uhlu});
        const Namireni n = nahradni_namireni();
        vse_vylosovano();
        EXPECT_EQ(n.sila, c.sila);
        EXPECT_EQ(n.uhel, c.uhel);
    }
}
