/*
 * Runs the crate code against a recording view on a driving field. umisti_bonus turns a scripted
 * draw into a crate column, then waits, draws the crate and plays its sound. seber_bonus draws a
 * bonus kind, gives it to the player on turn, updates that player's panel and the info text, then
 * pauses. The shared state is bonus_x, where 0 means no crate lies, together with hrac, na_tahu
 * and zvuk. The tests reset bonus_x and the view's record before each call, so only that call's
 * effects are compared.
 */
#include "movement/crates.h"
#include "tests/support/view_fixture.h"

#include <functional>

class UmisteniBednyTest : public StandInViewTest {
protected:
    UmisteniBednyTest() : StandInViewTest(Field::driving) {}

    // Crate-coloured pixels in the box of a crate at column b.
    int hnede_body(int b)
    {
        const int g = vysky[static_cast<std::size_t>(b)];
        int n = 0;
        for (int x = b - 5; x <= b + 4; ++x)
            for (int y = g - 8; y <= g; ++y)
                n += canvas().pixel(x, y) == clMaroon;
        return n;
    }
};

// nahoda(W - 30) hands out the candidate c - 15 when told the value c - 15.
static void nabidni_sloupec(ScriptedRandom& r, int c) { r.next.push_back(c - 15); }

TEST_F(UmisteniBednyTest, CandidatesAtTheEdgesOfTheForbiddenColumns)
{
    // Tanks at 100 and 650: forbidden 55..120, 298..492 and 605..670.
    struct Case {
        int sloupec;
        bool polozena;
    } cases[] = {
        // clang-format off
        {15, true},   {54, true},   {55, false},  {100, false}, {120, false},
        {121, true},  {297, true},  {298, false}, {400, false}, {492, false},
        {493, true},  {604, true},  {605, false}, {670, false}, {671, true},
        {W - 16, true},
        // clang-format on
    };
    for (const Case& c : cases) {
        // Reset each time, because a crate already lying blocks any new placement.
        bonus_x = 0;
        nabidni_sloupec(random, c.sloupec);
        umisti_bonus(*pohled);
        EXPECT_EQ(bonus_x, c.polozena ? c.sloupec : 0) << "candidate " << c.sloupec;
    }
}

TEST_F(UmisteniBednyTest, NeverLandsOnAForbiddenColumnOverManySeeds)
{
    int polozeno = 0;
    // Tank positions come from the seeded random source, so 400 seeds give varied layouts that
    // stay repeatable.
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        random.seed(seed);
        postav(0, 40 + nahoda(259));
        postav(1, 492 + nahoda(W - 491));
        bonus_x = 0;
        umisti_bonus(*pohled);
        // A forbidden candidate places nothing, so only placed crates are checked.
        if (bonus_x == 0)
            continue;
        ++polozeno;
        // Every placed crate stays inside 15..W - 16, off the middle columns, and off each tank's
        // zone from x - 45 to x + 20.
        EXPECT_GE(bonus_x, 15);
        EXPECT_LE(bonus_x, W - 16);
        EXPECT_FALSE(bonus_x >= 298 && bonus_x <= 492) << bonus_x;
        for (const PlayerState& h : hrac)
            EXPECT_FALSE(bonus_x >= h.x - 45 && bonus_x <= h.x + 20)
                << bonus_x << " next to a tank at " << h.x;
    }
    // A little over half of the candidates are allowed.
    EXPECT_GT(polozeno, 120);
    EXPECT_LT(polozeno, 320);
}

TEST_F(UmisteniBednyTest, PlacedCrateWaitsIsDrawnAndSoundsOnlyWithSoundOn)
{
    for (bool se_zvukem : {true, false}) {
        pohled->vymaz_zaznam();
        sound.log.clear();
        zvuk = se_zvukem;
        bonus_x = 0;
        nabidni_sloupec(random, 200);
        umisti_bonus(*pohled);
        EXPECT_EQ(bonus_x, 200);
        // The wait comes before the crate is drawn and shown.
        EXPECT_EQ(pohled->zaznam(), (std::vector<std::string>{"pauza(500)", "ukaz()"}));
        EXPECT_EQ(sound.log, se_zvukem ? std::vector<std::string>{"data/bonus.wav"}
                                       : std::vector<std::string>{});
        // More than half of the 90 pixels in the crate's box are maroon.
        EXPECT_GT(hnede_body(200), 45);
        // Picking it up takes it off the picture.
        random.next = {0};
        seber_bonus(*pohled);
        EXPECT_EQ(hnede_body(200), 0);
    }
}

TEST_F(UmisteniBednyTest, ForbiddenCandidateIsSilentAndLyingCrateStays)
{
    zvuk = true;
    // Column 400 lies in the middle 298..492, so nothing may be shown, paused or sounded.
    nabidni_sloupec(random, 400);
    umisti_bonus(*pohled);
    EXPECT_EQ(bonus_x, 0);
    EXPECT_TRUE(pohled->volani().empty());
    EXPECT_TRUE(sound.log.empty());

    bonus_x = 250;
    nabidni_sloupec(random, 200);
    umisti_bonus(*pohled);
    EXPECT_EQ(bonus_x, 250);
    EXPECT_TRUE(pohled->volani().empty());
    // The scripted value for 200 stays unused, because with bonus_x at 250 umisti_bonus returns
    // before drawing.
    EXPECT_EQ(random.next.size(), 1u) << "no column drawn while a crate lies";
    EXPECT_TRUE(sound.log.empty());
}

class SebraniBednyTest : public StandInViewTest {
protected:
    SebraniBednyTest() : StandInViewTest(Field::driving) {}
};

TEST_F(SebraniBednyTest, EveryKindOfBonusWithItsMessageAndDisplay)
{
    struct Case {
        int los;
        int hrac;
        const char* zprava;
        // The record and the display, and the display's call.
        std::function<void(const PlayerState&, const NahradniPohled::Panel&)> over;
        std::string displej;
    };
    const auto naboj = [](int druh) {
        return [druh](const PlayerState& h, const NahradniPohled::Panel& f) {
            EXPECT_EQ(h.naboje[static_cast<std::size_t>(druh)], 3);
            EXPECT_EQ(f.naboje[static_cast<std::size_t>(druh)], 3);
        };
    };
    const auto plna = [](const PlayerState& h, const NahradniPohled::Panel& f) {
        EXPECT_EQ(h.nafta, 100);
        EXPECT_EQ(f.nafta, 100);
    };
    const Case cases[] = {
        {0, 0, "Bonus: 1000 kreditu.",
         [](const PlayerState& h, const NahradniPohled::Panel& f) {
             EXPECT_EQ(h.penize, 1250);
             EXPECT_EQ(f.penize, 1250);
         },
         "nastav_penize(0, 1250)"},
        {1, 1, "Bonus: Stredni strela.", naboj(stredni_strela), "nastav_naboje(1, 1, 3)"},
        {2, 0, "Bonus: Velka strela.", naboj(velka_strela), "nastav_naboje(0, 2, 3)"},
        {3, 1, "Bonus: Mini Nuke.", naboj(mini_nuke), "nastav_naboje(1, 3, 3)"},
        {4, 0, "Bonus: Mega Nuke.", naboj(mega_nuke), "nastav_naboje(0, 4, 3)"},
        {5, 1, "Bonus: Plna energie.",
         [](const PlayerState& h, const NahradniPohled::Panel& f) {
             EXPECT_EQ(h.energie, 200);
             EXPECT_EQ(f.energie, 200);
         },
         "nastav_energii(1, 200)"},
        {6, 0, "Bonus: Plna nadrz.", plna, "nastav_naftu(0, 100)"},
        {7, 1, "Bonus: Plna nadrz.", plna, "nastav_naftu(1, 100)"},
    };
    zvuk = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zprava);
        pohled->vymaz_zaznam();
        pohled->ohlasy.clear();
        sound.log.clear();
        // na_tahu picks who receives the bonus. The cases alternate players to show that the other
        // player is untouched.
        na_tahu = c.hrac;
        // Both players start from the same values so each bonus is a visible change: 250 plus 1000
        // gives 1250, and 2 shells plus one gives 3.
        for (PlayerState& h : hrac) {
            h.penize = 250;
            h.naboje = {0, 2, 2, 2, 2};
            h.energie = 37;
            h.nafta = 3;
        }
        const PlayerState druhy = hrac[1 - c.hrac];
        bonus_x = 200;
        // The single draw picks the kind: 0 is credits, 1..4 a shell, 5 energy, and 6 and 7 fuel.
        random.next = {c.los};
        seber_bonus(*pohled);
        c.over(hrac[c.hrac], pohled->panel[c.hrac]);
        EXPECT_EQ(pohled->info, c.zprava);
        EXPECT_EQ(pohled->ohlasy, std::vector<QString>{QString::fromLatin1(c.zprava)});
        // The crate goes off the picture at once; the bonus is shown, then given time.
        const std::string zprava = std::string("\"") + c.zprava + "\"";
        EXPECT_EQ(
            pohled->zaznam(),
            (std::vector<std::string>{"ukaz()", c.displej, "nastav_info(" + zprava + ")",
                                      "prekresli_info()", "ohlas(" + zprava + ")", "pauza(400)"}));
        EXPECT_EQ(hrac[1 - c.hrac].penize, druhy.penize);
        EXPECT_EQ(hrac[1 - c.hrac].naboje, druhy.naboje);
        EXPECT_EQ(hrac[1 - c.hrac].nafta, druhy.nafta);
        EXPECT_EQ(hrac[1 - c.hrac].energie, druhy.energie);
        EXPECT_EQ(bonus_x, 0);
        // With sound on, a pickup plays the purchase sound and nothing else.
        EXPECT_EQ(sound.log, std::vector<std::string>{"data/nakup.wav"});
    }
}

TEST_F(SebraniBednyTest, NoCrateNoBonusAndSilentWithSoundOff)
{
    // No crate lies, so this draw stays queued and nothing changes.
    random.next = {0};
    seber_bonus(*pohled);
    EXPECT_EQ(hrac[0].penize, 0);
    EXPECT_TRUE(pohled->volani().empty());

    bonus_x = 300;
    zvuk = false;
    seber_bonus(*pohled);
    // The leftover draw 0 is used now, giving player 0 1000 credits, silently because zvuk is off.
    EXPECT_EQ(hrac[0].penize, 1000);
    EXPECT_TRUE(sound.log.empty());
}
