#include "computer/purchases.h"
#include "tests/support/view_fixture.h"

#include <deque>

class NakupTest : public StandInViewTest {
protected:
    NakupTest() : StandInViewTest(Field::computer) {}

    // The rolls consumed, checked by a sentinel left behind them.
    static constexpr std::int32_t zarazka = 777;
    // The case's rolls with 777 appended, so zadne_dalsi_hody can tell drawing too many rolls from
    // drawing too few.
    void hod(std::deque<std::int32_t> hody)
    {
        random.next = std::move(hody);
        random.next.push_back(zarazka);
    }
    void zadne_dalsi_hody() const
    {
        // Only the sentinel may remain: if it is gone, a roll beyond the case's list was drawn; if
        // more is left, a listed roll went unused.
        ASSERT_EQ(random.next.size(), 1u);
        EXPECT_EQ(random.next.front(), zarazka);
    }
    void nakupu(size_t n) const
    {
        // One 400 pause and one purchase sound per load; an n of zero expects neither.
        EXPECT_EQ(pohled->pauzy(), std::vector<int>(n, 400));
        EXPECT_EQ(sound.count("data/nakup.wav"), static_cast<long>(n));
    }
    // The members called, in order, without their arguments.
    std::vector<std::string> volano() const
    {
        std::vector<std::string> v;
        for (const Volani& c : pohled->volani())
            v.push_back(c.co);
        return v;
    }
};

// Fuel and energy are bought in loads of 10: the first always, further ones while the
// credits last, the store is not full and the roll allows.
TEST_F(NakupTest, LoadsStopAtTheCapAtShortCreditsOrOnTheRoll)
{
    enum Zbozi { nafta, energie };
    struct Case {
        const char* what;
        Zbozi co;
        std::int32_t obtiznost, zasoba, penize;
        int n; // fuel's roll argument
        std::deque<std::int32_t> hody;
        std::int32_t zasoba_po, penize_po;
        size_t nakupu;
    } cases[] = {
        // clang-format off
        {"fuel 95 fills to 100 in one load", nafta, 0, 95, 1000, 1, {}, 100, 950, 1},
        {"fuel n 1 fills the tank", nafta, 0, 0, 2500, 1, {5, 5, 5, 5, 5, 5, 5, 5, 5}, 100, 2000, 10},
        {"fuel: credits run short", nafta, 0, 0, 120, 1, {3}, 20, 20, 2},
        {"fuel: first load on credit", nafta, 0, 50, 30, 1, {}, 60, -20, 1},
        {"fuel n 2 goes on while the roll is 0", nafta, 0, 20, 1000, 2, {0, 0, 1}, 50, 850, 3},
        {"fuel n 2 stops on the first odd roll", nafta, 0, 20, 1000, 2, {1}, 30, 950, 1},
        {"energy 195 tops up to 200", energie, pokrocily, 195, 1000, 0, {}, 200, 850, 1},
        {"energy: exactly 150 buys one load", energie, trenink, 50, 150, 0, {}, 60, 0, 1},
        {"energy: Expert always fills up", energie, expert, 100, 2500, 0, {}, 200, 1000, 10},
        {"energy: Trenink sure below 100, then the coin", energie, trenink, 90, 2500, 0, {1, 0},
         110, 2200, 2},
        {"energy: Zacatecnik sure below 125", energie, zacatecnik, 100, 2500, 0, {0}, 130, 2050, 3},
        {"energy: credits run out before the level", energie, profesional, 0, 450, 0, {}, 30, 0, 3},
        // clang-format on
    };
    // Trace of the fuel case with 120 credits and n 1: the first load is always made, taking fuel
    // from 0 to 10 and credits from 120 to 70. The 70 credits still cover 50, so roll 3 is drawn
    // and nahoda(1) gives 0, which makes a second load to 20 fuel and 20 credits. Then 20 no
    // longer covers a load, so no further roll is drawn.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log and the sound record are cleared, so each case counts only its own calls.
        pohled->vymaz_zaznam();
        sound.log.clear();
        obtiznost = c.obtiznost;
        hrac[1].penize = c.penize;
        // A reference to whichever store the case buys, so the same checks serve fuel and energy.
        std::int32_t& zasoba = c.co == nafta ? hrac[1].nafta : hrac[1].energie;
        zasoba = c.zasoba;
        hod(c.hody);
        if (c.co == nafta)
            pocitac_kupuje_naftu(*pohled, c.n);
        else
            pocitac_kupuje_energii(*pohled);
        EXPECT_EQ(zasoba, c.zasoba_po);
        EXPECT_EQ(hrac[1].penize, c.penize_po);
        // The panel must end with the same stock and credits as the player state after the last
        // load.
        EXPECT_EQ(c.co == nafta ? pohled->panel[1].nafta : pohled->panel[1].energie, c.zasoba_po);
        EXPECT_EQ(pohled->panel[1].penize, c.penize_po);
        EXPECT_EQ(pohled->info, c.co == nafta ? QStringLiteral("Hrac 2 kupuje naftu.")
                                              : QStringLiteral("Hrac 2 kupuje energii."));
        // Each load is shown, told, paid, all repainted, then given time.
        std::vector<std::string> davky;
        // Six calls per load, repeated once for each load, so a load out of order or one extra
        // load breaks the comparison.
        for (size_t i = 0; i < c.nakupu; ++i)
            davky.insert(davky.end(),
                         {c.co == nafta ? "nastav_naftu" : "nastav_energii", "nastav_info", "ohlas",
                          "nastav_penize", "obnov_okno", "pauza"});
        EXPECT_EQ(volano(), davky);
        nakupu(c.nakupu);
        zadne_dalsi_hody();
    }
}

TEST_F(NakupTest, ProjectileIsPaidCountedAnnouncedAndSelected)
{
    struct Case {
        int k;
        std::int32_t penize_po;
        const char* zprava;
    } cases[] = {
        {stredni_strela, 1710, "Pocitac kupuje stredni strelu."},
        {velka_strela, 1410, "Pocitac kupuje velkou strelu."},
        {mini_nuke, 1110, "Pocitac kupuje mini nuke."},
        {mega_nuke, 710, "Pocitac kupuje mega nuke."},
    };
    // The name is read from the label at the moment of the purchase.
    pohled->panel[1].jmeno = QStringLiteral("Pocitac");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        pohled->vymaz_zaznam();
        sound.log.clear();
        hrac[1].penize = 2000;
        hrac[1].naboje = {0, 5, 3, 0, 0};
        const auto pred = hrac[1].naboje;
        // Starting from the basic shell makes the switch to the bought kind visible.
        pohled->panel[1].zbran = zakladni_strela;
        pocitac_kupuje_strelu(*pohled, c.k);
        // From 2000 credits the prices come out as 290 for Stredni, 590 for Velka, 890 for the
        // mini nuke and 1290 for the mega nuke.
        EXPECT_EQ(hrac[1].penize, c.penize_po);
        EXPECT_EQ(pohled->panel[1].penize, c.penize_po);
        for (int k = 1; k < pocet_zbrani; ++k)
            EXPECT_EQ(hrac[1].naboje[k], pred[k] + (k == c.k ? 1 : 0)) << k;
        EXPECT_EQ(pohled->panel[1].naboje[c.k], pred[c.k] + 1);
        EXPECT_EQ(pohled->info, QString::fromLatin1(c.zprava));
        EXPECT_EQ(pohled->ohlasy.back(), QString::fromLatin1(c.zprava));
        EXPECT_EQ(pohled->panel[1].zbran, c.k);
        // Paid and counted, told, and the kind chosen before the pause.
        EXPECT_EQ(volano(),
                  (std::vector<std::string>{"nastav_penize", "nastav_naboje", "nastav_info",
                                            "ohlas", "vyber_zbran", "pauza"}));
        nakupu(1);
    }
}

TEST_F(NakupTest, SilentWithSoundOff)
{
    // 90 fuel and 190 energy each fill up in one load, so no rolls are needed and the three
    // purchases give exactly three pauses, which stay even with sound off.
    zvuk = false;
    hrac[1].nafta = 90;
    pocitac_kupuje_naftu(*pohled, 1);
    hrac[1].energie = 190;
    pocitac_kupuje_energii(*pohled);
    pocitac_kupuje_strelu(*pohled, velka_strela);
    EXPECT_TRUE(sound.log.empty());
    EXPECT_EQ(pohled->pauzy(), (std::vector<int>{400, 400, 400}));
}
