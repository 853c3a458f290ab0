#include "combat/explosions.h"
#include "combat/weapons.h"
#include "tests/support/view_fixture.h"

#include <cmath>

class ExplosionsTest : public StandInViewTest {
protected:
    ExplosionsTest() : StandInViewTest(Field::combat) {}
};

TEST_F(ExplosionsTest, DirectAndBlastDamageSpanEachWeaponsRange)
{
    struct Case {
        int zbran;
        bool primy;
        // Each weapon spans skoda from its minimum at drawn 0 upward; the mega_nuke direct rows
        // give 115 at 0 and 150 at 35, so the modulus is 36.
        std::int32_t drawn; // the generator's value; nahoda(n + 1) takes it modulo n + 1
        std::int32_t skoda;
    } cases[] = {
        // clang-format off
        {zakladni_strela, true, 0, 15},  {zakladni_strela, true, 10, 25},
        {stredni_strela, true, 0, 25},   {stredni_strela, true, 20, 45},
        {velka_strela, true, 0, 45},     {velka_strela, true, 20, 65},
        {mini_nuke, true, 0, 85},        {mini_nuke, true, 30, 115},
        {mega_nuke, true, 0, 115},       {mega_nuke, true, 35, 150},
        {mega_nuke, true, 36, 115},      // 36 % 36 wraps to the minimum
        {zakladni_strela, false, 7, 0},  {stredni_strela, false, 0, 15},
        {stredni_strela, false, 10, 25}, {velka_strela, false, 0, 30},
        {velka_strela, false, 10, 40},   {mini_nuke, false, 0, 70},
        {mini_nuke, false, 15, 85},      {mega_nuke, false, 0, 90},
        {mega_nuke, false, 25, 115},
        // clang-format on
    };
    for (const Case& k : cases) {
        hrac[0].zbran = k.zbran;
        hrac[1].energie = 300;
        // The roll takes exactly this value, so the damage equals the weapon's minimum plus drawn.
        random.next = {k.drawn};
        if (k.primy)
            primy_zasah(*pohled, 1, 0, 0);
        else
            zasah_okoli(*pohled, k.zbran, hrac[1].x - 15, hrac[1].y - 4);
        EXPECT_EQ(300 - hrac[1].energie, k.skoda)
            << "weapon " << k.zbran << (k.primy ? " direct" : " blast") << " drawn " << k.drawn;
        // Player 0 is the shooter in every case and is never in reach, so its energy must stay
        // full.
        EXPECT_EQ(hrac[0].energie, plna_energie);
    }
    // The basic shell's hit flash is the only pause among them, shown red first.
    EXPECT_EQ(pohled->zaznam({"ukaz", "pauza"}),
              (std::vector<std::string>{"ukaz()", "pauza(150)", "ukaz()", "pauza(150)"}));
}

// Direct hits pay 10 credits a point, plus 500 for the basic shell; blasts pay 5 a point; bringing
// the opponent to exactly 0 adds 1000. For example, a velka_strela blast on 30 energy does 30
// damage, which pays 30 x 5 + 1000 = 1150.
TEST_F(ExplosionsTest, RewardsAndTheirMessages)
{
    struct Case {
        const char* co;
        int strelec;
        int zbran;
        bool primy;
        std::int32_t souper_energie;
        std::int32_t odmena;
        const char* zprava;
    } cases[] = {
        // clang-format off
        {"basic direct: 15 x 10 + 500", 0, zakladni_strela, true, 200, 650,
         "Hrac 1 ziskava za primy zasah 650 kreditu!"},
        {"player 2 mirrored", 1, zakladni_strela, true, 200, 650,
         "Hrac 2 ziskava za primy zasah 650 kreditu!"},
        {"a kill at exactly 0 adds 1000", 0, zakladni_strela, true, 15, 1650,
         "Hrac 1 ziskava za primy zasah 1650 kreditu!"},
        {"1 energy left is no kill", 0, zakladni_strela, true, 16, 650,
         "Hrac 1 ziskava za primy zasah 650 kreditu!"},
        {"no 500 for other weapons", 0, stredni_strela, true, 200, 250,
         "Hrac 1 ziskava za primy zasah 250 kreditu!"},
        {"blast pays 5 a point", 0, stredni_strela, false, 200, 75,
         "Hrac 1 ziskava za zasah 75 kreditu!"},
        {"blast kill", 1, velka_strela, false, 30, 1150,
         "Hrac 2 ziskava za zasah 1150 kreditu!"},
        // clang-format on
    };
    for (const Case& k : cases) {
        // The players are indexed 0 and 1, so the opponent of either shooter is 1 minus its index.
        const int souper = 1 - k.strelec;
        na_tahu = k.strelec;
        hrac[k.strelec].zbran = k.zbran;
        // The shooter starts at 1000 and the opponent at 0, so any payment shows up as a
        // difference and a payment to the wrong side is caught.
        hrac[k.strelec].penize = 1000;
        hrac[souper].penize = 0;
        hrac[souper].energie = k.souper_energie;
        hrac[k.strelec].energie = plna_energie;
        pohled->info.clear();
        pohled->vymaz_zaznam();
        // A draw of 0 gives the minimum damage, which is what the rewards in the table are
        // computed from.
        random.next = {0};
        if (k.primy)
            primy_zasah(*pohled, souper, 0, 0);
        else
            zasah_okoli(*pohled, k.zbran, hrac[souper].x - 15, hrac[souper].y);
        EXPECT_EQ(hrac[k.strelec].penize, 1000 + k.odmena) << k.co;
        EXPECT_EQ(pohled->panel[k.strelec].penize, 1000 + k.odmena) << k.co;
        EXPECT_EQ(hrac[souper].penize, 0) << k.co;
        EXPECT_EQ(pohled->info, QString::fromLatin1(k.zprava)) << k.co;
        // The money, then the message repainted at once, and a screen reader hears it.
        EXPECT_EQ(pohled->zaznam({"nastav_penize", "prekresli_info"}),
                  (std::vector<std::string>{"nastav_penize(" + std::to_string(k.strelec) + ", "
                                                + std::to_string(1000 + k.odmena) + ")",
                                            "prekresli_info()"}))
            << k.co;
        // Checks the list is non-empty before reading its last entry, so that `back()` is never
        // called on an empty list.
        ASSERT_FALSE(pohled->ohlasy.empty()) << k.co;
        EXPECT_TRUE(pohled->ohlasy.back().contains(QString::fromLatin1(k.zprava))) << k.co;
    }
}

// With drawn 0 the direct hit removes 115 and the velka_strela blast 30, taking the tank from 185
// to 155. No credits or message appear because the damage is to the shooter's own tank.
TEST_F(ExplosionsTest, HittingYourOwnTankEarnsNothing)
{
    postav(0, 300, 45, 70);
    hrac[0].penize = 400;
    random.next = {0, 0};
    primy_zasah(*pohled, 0, 0, 0);
    EXPECT_EQ(hrac[0].energie, 185);
    zasah_okoli(*pohled, velka_strela, hrac[0].x - 15, hrac[0].y);
    EXPECT_EQ(hrac[0].energie, 155);
    EXPECT_EQ(hrac[1].energie, plna_energie);
    EXPECT_EQ(hrac[0].penize, 400);
    EXPECT_EQ(pohled->panel[0].penize, 400);
    EXPECT_TRUE(pohled->info.isEmpty());
}

// The tank body reaches 30 columns left of x and rows y-7 to y+1. A blast hits when it lies within
// dosah of that box on both axes, corners included; one more column or row is a miss.
TEST_F(ExplosionsTest, BlastReachIsARectangleAroundTheBody)
{
    postav(1, 400, 135, 70);
    const int x = hrac[1].x, y = hrac[1].y;
    const int r = ucinky_zbrani[stredni_strela].dosah;
    struct Case {
        int X, Y;
        bool zasazen;
    } cases[] = {
        // clang-format off
        {x - 30 - r, y, true},      {x - 31 - r, y, false},     {x + r, y, true},
        {x + r + 1, y, false},      {x - 15, y - 7 - r, true},  {x - 15, y - 8 - r, false},
        {x - 15, y + 1 + r, true},  {x - 15, y + 2 + r, false}, {x - 30 - r, y - 7 - r, true},
        {x + r, y + 1 + r, true},
        // clang-format on
    };
    for (const Case& k : cases) {
        hrac[1].energie = plna_energie;
        random.next = {0};
        zasah_okoli(*pohled, stredni_strela, k.X, k.Y);
        // With drawn 0, a stredni_strela blast does its minimum of 15.
        EXPECT_EQ(hrac[1].energie, k.zasazen ? plna_energie - 15 : plna_energie)
            << "(" << k.X - x << ", " << k.Y - y << ") from the tank corner";
    }
}

TEST_F(ExplosionsTest, ABlastReachingBothTanksPaysOnlyForTheOpponent)
{
    postav(0, 100, 45, 70);
    postav(1, 150, 135, 70);
    // The velka_strela blast minimum is 30, so the draws 4 and 6 give 34 and 36. Only the 36 dealt
    // to the opponent is paid, at 5 a point, never the shooter's own 34.
    random.next = {4, 6}; // player 1 loses 34, player 2 loses 36
    zasah_okoli(*pohled, velka_strela, 110, hrac[0].y);
    EXPECT_EQ(hrac[0].energie, plna_energie - 34);
    EXPECT_EQ(hrac[1].energie, plna_energie - 36);
    EXPECT_EQ(hrac[0].penize, 5 * 36);
}

TEST_F(ExplosionsTest, CraterFollowsTheCircleAndPaintsAirFromRow201)
{
    const Color znacka = clFuchsia;
    canvas().set_pixel(409, 200, znacka);
    // The depth at column 400+d is 300 plus the truncated sqrt(15² − d²). At d = 15 this adds
    // nothing, and column 416 lies outside the crater.
    vykopej_krater(*pohled, 400, 300, 15);
    EXPECT_EQ(vysky[400], 315);
    for (int strana : {-1, 1}) {
        EXPECT_EQ(vysky[400 + strana * 9], 312);  // 300 + sqrt(6 * 24)
        EXPECT_EQ(vysky[400 + strana * 14], 305); // 300 + sqrt(1 * 29)
        EXPECT_EQ(vysky[400 + strana * 15], 300);
        EXPECT_EQ(vysky[400 + strana * 16], 300);
    }
    // Row 200 keeps the marker because the air colour is painted only from row 201 down to the new
    // surface.
    EXPECT_EQ(canvas().pixel(409, 200), znacka);
    EXPECT_EQ(canvas().pixel(409, 201), barva_nebe);
    EXPECT_EQ(canvas().pixel(409, 311), barva_nebe);
    EXPECT_EQ(canvas().pixel(409, 312), clGreen);
    EXPECT_EQ(canvas().pixel(400, 314), barva_nebe);
    // Column 416 is untouched, so the ground at row 305 stays green there.
    EXPECT_EQ(canvas().pixel(416, 305), clGreen);
}

TEST_F(ExplosionsTest, CratersNeverRaiseGroundNorLeaveTheProfile)
{
    struct Case {
        const char* co;
        int X, Y, R;
    } cases[] = {
        // clang-format off
        {"left edge", 3, 300, 30},         {"column 0", 0, 300, 20},
        {"right edge", W - 2, 300, 30},    {"column W", W, 300, 25},
        {"at the bottom", 400, 415, 30},   {"below the picture", 400, 440, 20},
        // clang-format on
    };
    for (const Case& k : cases) {
        rovina(300);
        // One column is made deeper than the crater can reach, to show that digging never lifts
        // ground that is already lower. The index is clamped so that the "column 0" and "column W"
        // cases stay in range.
        vysky[static_cast<std::size_t>(std::clamp(k.X + 2, 0, W))] = 420; // already deeper
        const Heightmap pred = vysky;
        vykopej_krater(*pohled, k.X, k.Y, k.R);
        for (int x = 0; x <= 800; ++x) {
            const auto i = static_cast<std::size_t>(x);
            EXPECT_GE(vysky[i], pred[i]) << k.co << " column " << x;
            EXPECT_LE(vysky[i], H) << k.co << " column " << x;
            // Columns beyond the crater's horizontal span, and those past W, must keep their old
            // height.
            if (x < k.X - k.R || x > k.X + k.R || x > W) {
                EXPECT_EQ(vysky[i], pred[i]) << k.co << " column " << x;
            }
        }
    }
}

// The crate at 420 is destroyed when the blast centre is between 400 and 440 for a fireball. A
// nuke at 400 also destroys it and one at 399 does not. Neither player's money changes, and
// bonus_x drops to 0 on destruction.
TEST_F(ExplosionsTest, AnExplosionOverTheCratesColumnsDestroysItUnpaid)
{
    struct Case {
        bool nuke;
        int X;
        bool znicena;
    } cases[] = {
        // clang-format off
        {false, 400, true}, {false, 399, false}, {false, 440, true}, {false, 441, false},
        {true, 400, true},  {true, 399, false},
        // clang-format on
    };
    for (const Case& k : cases) {
        rovina(300);
        bonus_x = 420;
        if (k.nuke)
            vybuch_nuke(*pohled, k.X, 300, 15);
        else
            vybuch_strely(*pohled, k.X, 300, 15);
        EXPECT_EQ(bonus_x, k.znicena ? 0 : 420) << (k.nuke ? "nuke at " : "fireball at ") << k.X;
    }
    EXPECT_EQ(hrac[0].penize, 0);
    EXPECT_EQ(hrac[1].penize, 0);
}

TEST_F(ExplosionsTest, ExplosionsPaceTheirFrames)
{
    vybuch_strely(*pohled, 400, 300, 15);
    // Every frame is shown before its pause: radii 2..15, three times.
    const auto snimky = [](int n, const std::string& pauza) {
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i)
            v.insert(v.end(), {"ukaz()", pauza});
        return v;
    };
    // A fireball of radius 15 draws radii 2 through 15, which is 14 frames, three times over, each
    // followed by a 2 ms pause. The crater is shown last, with no pause after it.
    std::vector<std::string> cekani = snimky(3 * 14, "pauza(2)");
    cekani.push_back("ukaz()"); // the crater
    EXPECT_EQ(pohled->zaznam({"ukaz", "pauza"}), cekani);
    pohled->vymaz_zaznam();
    vybuch_nuke(*pohled, 400, 300, 10);
    // The nuke of radius 10 shows 160 frames, each followed by a 6 ms pause.
    cekani = snimky(160, "pauza(6)");
    cekani.push_back("ukaz()");
    EXPECT_EQ(pohled->zaznam({"ukaz", "pauza"}), cekani);
    EXPECT_EQ(sleeper.calls.size(), 3u * 14 + 160) << "every pause goes through the platform";
    // The hole is left in air colour and the ground below it is dug.
    EXPECT_EQ(canvas().pixel(400, 305), barva_nebe);
    // A depth of 315 matches a radius-15 crater centred on row 300.
    EXPECT_EQ(vysky[400], 315);
}
