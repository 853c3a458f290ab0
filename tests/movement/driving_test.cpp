#include "movement/driving.h"
#include "tests/support/view_fixture.h"

class JizdaTest : public StandInViewTest {
protected:
    JizdaTest() : StandInViewTest(Field::driving) {}

    // Where the tank stood and what its gauge showed at every 60 ms pause.
    struct Krok {
        int x, y, nafta, ukazatel;
    };
    std::vector<Krok> kroky;

    void SetUp() override
    {
        StandInViewTest::SetUp();
        pohled->pri_volani = [this](const Volani& v) {
            if (v.co == "pauza" && v.cisla.front() == 60) {
                const PlayerState& h = hrac[na_tahu];
                kroky.push_back({h.x, h.y, h.nafta, pohled->panel[na_tahu].nafta});
            }
        };
    }
};

TEST_F(JizdaTest, DriveOverNColumnsCostsNPlusOneAndFollowsTheGround)
{
    // Steep ground both ways: the tank's row is that of its centre column at every step.
    for (int c = 0; c < 801; ++c)
        vysky[static_cast<std::size_t>(c)] = 200 + (c % 40) * 3;
    struct Case {
        int hrac, od, X;
    } cases[] = {{0, 100, 135}, {1, 650, 585}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hrac);
        kroky.clear();
        na_tahu = c.hrac;
        postav(c.hrac, c.od);
        natankuj(c.hrac, 100);
        jed(c.X);
        const int cil = c.X + 15;
        const int n = std::abs(cil - c.od);
        EXPECT_EQ(hrac[c.hrac].x, cil);
        EXPECT_EQ(hrac[c.hrac].nafta, 100 - (n + 1));
        EXPECT_EQ(pohled->panel[c.hrac].nafta, hrac[c.hrac].nafta);
        ASSERT_EQ(kroky.size(), static_cast<std::size_t>(n + 1));
        const int smer = cil > c.od ? 1 : -1;
        for (int i = 0; i <= n; ++i) {
            const Krok& k = kroky[static_cast<std::size_t>(i)];
            EXPECT_EQ(k.x, c.od + smer * i);
            EXPECT_EQ(k.y, vysky[static_cast<std::size_t>(k.x - 15)] + 1);
            EXPECT_EQ(k.nafta, 99 - i);
            EXPECT_EQ(k.ukazatel, k.nafta);
        }
        EXPECT_FALSE(probiha_akce);
    }
}

TEST_F(JizdaTest, MotorWaitOnlyWithSoundButStopAlways)
{
    for (bool se_zvukem : {true, false}) {
        SCOPED_TRACE(se_zvukem);
        zvuk = se_zvukem;
        sound.log.clear();
        sleeper.calls.clear();
        pohled->vymaz_zaznam();
        postav(0, 100);
        jed(90); // five columns to the right
        // The motor's wait, messages handled once per drive, then each of the six steps
        // shown and paced.
        std::vector<std::string> cekani{"zpracuj_zpravy()"};
        if (se_zvukem)
            cekani.insert(cekani.begin(), "pauza(4100)");
        for (int i = 0; i < 6; ++i)
            cekani.insert(cekani.end(), {"ukaz()", "pauza(60)"});
        EXPECT_EQ(pohled->zaznam({"ukaz", "pauza", "zpracuj_zpravy"}), cekani);
        EXPECT_EQ(sleeper.calls, pohled->pauzy());
        EXPECT_EQ(pump.count, pohled->pocet("zpracuj_zpravy"));
        pump.count = 0;
        const std::vector<std::string> zvuky =
            se_zvukem ? std::vector<std::string>{"data/motor.wav", "stop"}
                      : std::vector<std::string>{"stop"};
        EXPECT_EQ(sound.log, zvuky);
    }
}

TEST_F(JizdaTest, SideLimitsStopTheDriveAtTheLimitColumn)
{
    struct Case {
        int hrac, od, X, konec;
    } cases[] = {
        // clang-format off
        {0, 298, 400, 298}, // already at the limit: nothing moves, nothing burns
        {0, 40, 5, 40},
        {1, 492, 300, 492},
        {1, W, 795, W},
        {0, 290, 400, 298}, // the limit column itself is reached
        {0, 45, -100, 40},  // released outside the picture
        {1, 500, 300, 492},
        {1, 780, 5000, W},
        // clang-format on
    };
    zvuk = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hrac << " from " << c.od << " to " << c.X);
        sound.log.clear();
        na_tahu = c.hrac;
        postav(c.hrac, c.od);
        natankuj(c.hrac, 100);
        pohled->info = QStringLiteral("Zasah!");
        pohled->vymaz_zaznam();
        jed(c.X);
        EXPECT_EQ(hrac[c.hrac].x, c.konec);
        EXPECT_EQ(hrac[c.hrac].nafta, c.od == c.konec ? 100 : 100 - (std::abs(c.konec - c.od) + 1));
        // The last message goes, even when the tank cannot move.
        EXPECT_EQ(pohled->info, "");
        EXPECT_EQ(pohled->zaznam({"nastav_info", "prekresli_info"}),
                  (std::vector<std::string>{"nastav_info(\"\")", "prekresli_info()"}));
        if (c.od == c.konec)
            EXPECT_EQ(sound.log, std::vector<std::string>{"stop"});
        else
            EXPECT_EQ(sound.log.front(), "data/motor.wav");
    }
}

TEST_F(JizdaTest, LastUnitOfFuelIsBurntStandingStill)
{
    natankuj(0, 1);
    jed(200);
    EXPECT_EQ(hrac[0].x, 100);
    EXPECT_EQ(hrac[0].nafta, 0);
    EXPECT_EQ(pohled->panel[0].nafta, 0);
    EXPECT_EQ(pohled->zaznam({"nastav_naftu", "pauza"}),
              (std::vector<std::string>{"nastav_naftu(0, 0)", "pauza(60)"}));

    // Now empty: the next click starts no drive at all.
    sound.log.clear();
    pohled->vymaz_zaznam();
    pohled->info = QStringLiteral("Bonus: Plna energie.");
    jed(200);
    EXPECT_EQ(hrac[0].x, 100);
    EXPECT_EQ(hrac[0].nafta, 0);
    EXPECT_TRUE(sound.log.empty());
    EXPECT_TRUE(pohled->volani().empty());
    EXPECT_EQ(pohled->info, "Bonus: Plna energie.");
}

TEST_F(JizdaTest, CrateStopsTheDriveAtFirstContactFromEitherSide)
{
    struct Case {
        int hrac, od, X, bonus, kontakt;
    } cases[] = {
        {0, 100, 280, 200, 195}, // from the left at bonus_x - 5
        {1, 700, 500, 600, 632}, // from the right at bonus_x + 32
        {0, 100, 280, 90, 100},  // already inside the window: picked up on the first step
        {1, 700, 500, 670, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        na_tahu = c.hrac;
        postav(c.hrac, c.od);
        natankuj(c.hrac, 100);
        bonus_x = c.bonus;
        random.next = {6}; // "Bonus: Plna nadrz."
        pohled->vymaz_zaznam();
        jed(c.X);
        EXPECT_EQ(hrac[c.hrac].x, c.kontakt);
        EXPECT_EQ(bonus_x, 0);
        EXPECT_EQ(hrac[c.hrac].nafta, 100);
        EXPECT_EQ(pohled->info, "Bonus: Plna nadrz.");
        EXPECT_EQ(pohled->panel[c.hrac].nafta, 100);
        // The drive ends at the crate: no step is shown or paced after the pick-up.
        const std::vector<std::string> tempo = pohled->zaznam({"pauza", "nastav_info"});
        ASSERT_GE(tempo.size(), 2u);
        EXPECT_EQ(tempo.back(), "pauza(400)");
        EXPECT_EQ(tempo[tempo.size() - 2], "nastav_info(\"Bonus: Plna nadrz.\")");
    }
}

TEST_F(JizdaTest, CrateBehindTheTankIsNotPickedUp)
{
    // Driving right away from a crate on the left, and left from one just right of the
    // tank: neither window covers the path.
    bonus_x = 60;
    jed(150);
    EXPECT_EQ(hrac[0].x, 165);
    EXPECT_EQ(bonus_x, 60);
}

TEST_F(JizdaTest, TankOffTheHeightmapReadsItsNearestColumn)
{
    // The computer may hand over a tank standing where the centre column is off the map.
    vysky.front() = 111;
    hrac[1].x = 5;
    na_tahu = 1;
    jizda_tanku(*pohled, +1, 0);
    EXPECT_EQ(hrac[1].x, 15);
    EXPECT_EQ(hrac[1].y, vysky[0] + 1);

    natankuj(1, 0);
    hrac[1].x = 600;
    jizda_tanku(*pohled, -1, 550);
    EXPECT_EQ(hrac[1].x, 600) << "an empty tank does not start";
    EXPECT_EQ(hrac[1].nafta, 0);
}
