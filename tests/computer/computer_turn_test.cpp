#include "computer/computer_turn.h"
#include "computer/power_search.h"
#include "tests/support/view_fixture.h"

#include <deque>
#include <optional>

namespace {

constexpr std::int32_t ne = 1; // a projectile roll that fails at every argument (|n| >= 2)
// A projectile roll that selects its weapon; with all four set to this, the turn ends on
// mega_nuke.
constexpr std::int32_t ano = 0;

// Rolls of a turn that buys nothing and does not drive, with full energy: the energy
// roll (drawn only with 150 credits or more), the danger roll, then the projectile rolls
// for k = 1..4 (a roll whose argument 4k - 2*obtiznost is 0 is never drawn).
std::deque<std::int32_t> hody_zbrani(std::array<std::int32_t, 4> zbrane)
{
    std::deque<std::int32_t> h;
    // A roll is queued only for a k the turn draws: with obtiznost 4, k = 2 gives 8 - 8 = 0, so
    // zbrane[1] is dropped and three rolls remain.
    for (int k = 1; k <= 4; ++k)
        if (4 * k - 2 * obtiznost != 0)
            h.push_back(zbrane[k - 1]);
    return h;
}

std::deque<std::int32_t> klidne_hody(std::array<std::int32_t, 4> zbrane, bool s_penezi = true)
{
    std::deque<std::int32_t> h = hody_zbrani(zbrane);
    // The danger roll; the drive cases put danger at energy 150 minus this roll or less, so 0
    // leaves full energy out of danger.
    h.push_front(0);
    // Pushed to the front after the danger roll, the energy roll ends up first; 0 sets its
    // threshold at 190, and the quiet test shows full energy buys nothing with it.
    if (s_penezi)
        h.push_front(0);
    return h;
}

} // namespace

class TahPocitaceTest : public StandInViewTest {
protected:
    TahPocitaceTest() : StandInViewTest(Field::computer) {}

    // Replaces the roll queue, runs one turn and requires both snapshots, so the checks that
    // follow never read a turn that stopped before the choice or the shot.
    void tah(std::deque<std::int32_t> hody)
    {
        random.next = std::move(hody);
        tah_pocitace(*pohled);
        ASSERT_TRUE(po_vyberu.zachyceno);
        ASSERT_TRUE(pred_vystrelem.zachyceno);
    }
};

TEST_F(TahPocitaceTest, WeaponChoiceBySkillHoldingsAndCredits)
{
    // Prices follow from the cases: Stredni costs 290 (291 leaves 1) and Velka 590 (591 leaves 1).
    // Profesional buys one of weapon 3 for 1000 - 110 = 890 before taking its held mega_nuke.
    // Trenink's 500 pays for neither, so it keeps the held Stredni.
    struct Case {
        const char* what;
        std::int32_t obtiznost, penize;
        std::array<std::int32_t, 5> naboje;
        std::array<std::int32_t, 4> hody;
        std::int32_t zbran, penize_po;
        std::array<std::int32_t, 5> naboje_po;
    } cases[] = {
        // clang-format off
        {"Pokrocily always takes a held Stredni", pokrocily, 2500, {0, 5, 3, 0, 0},
         {ne, ne, ne, ne}, stredni_strela, 2500, {0, 5, 3, 0, 0}},
        {"290 credits buy no Stredni", pokrocily, 290, {0, 0, 3, 0, 0}, {ne, ne, ne, ne},
         zakladni_strela, 290, {0, 0, 3, 0, 0}},
        {"291 credits buy one", pokrocily, 291, {0, 0, 3, 0, 0}, {ne, ne, ne, ne},
         stredni_strela, 1, {0, 1, 3, 0, 0}},
        {"Expert always takes a held Velka", expert, 2500, {0, 5, 3, 0, 0},
         {ne, ne, ne, ne}, velka_strela, 2500, {0, 5, 3, 0, 0}},
        {"Expert buys Velka with 591", expert, 591, {0, 0, 0, 0, 0}, {ne, ne, ne, ne},
         velka_strela, 1, {0, 0, 1, 0, 0}},
        {"negative argument: roll 4 at -4 selects", expert, 100, {0, 2, 0, 0, 0},
         {4, ne, ne, ne}, stredni_strela, 100, {0, 2, 0, 0, 0}},
        {"the heaviest success wins, buying on the way", profesional, 1000, {0, 5, 3, 0, 1},
         {ano, ano, ano, ano}, mega_nuke, 110, {0, 5, 3, 1, 1}},
        {"a failed purchase keeps the earlier choice", trenink, 500, {0, 5, 0, 0, 0},
         {ano, ano, ano, ano}, stredni_strela, 500, {0, 5, 0, 0, 0}},
        {"all rolls fail: the basic shell", trenink, 2500, {0, 5, 3, 1, 1}, {ne, ne, ne, ne},
         zakladni_strela, 2500, {0, 5, 3, 1, 1}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        computer_to_move();
        obtiznost = c.obtiznost;
        hrac[1].penize = c.penize;
        hrac[1].naboje = c.naboje;
        // The energy roll is queued only when the credits reach cena_energie, so the 100-credit
        // case starts at the danger roll.
        tah(klidne_hody(c.hody, c.penize >= cena_energie));
        EXPECT_EQ(po_vyberu.ja.zbran, c.zbran);
        EXPECT_EQ(po_vyberu.ja.penize, c.penize_po);
        EXPECT_EQ(po_vyberu.ja.naboje, c.naboje_po);
        EXPECT_EQ(pred_vystrelem.ja.zbran, c.zbran);
        // The chosen weapon in its box, and only its count in view.
        EXPECT_EQ(pohled->panel[1].zbran, c.zbran);
        EXPECT_EQ(po_vyberu.naboje_v_pohledu, c.zbran);
    }
}

TEST_F(TahPocitaceTest, QuietTurnPausesAndNeitherBuysNorDrives)
{
    tah(klidne_hody({ne, ne, ne, ne}));
    EXPECT_EQ(po_vyberu.ja.penize, 2500);
    EXPECT_EQ(po_vyberu.ja.x, W - 100);
    EXPECT_EQ(po_vyberu.ja.nafta, plna_nadrz);
    // 500, 500 and 1500 ms come first, each followed by the messages, before anything of
    // the shot; the aim is shown and the messages handled once more before it fires.
    const std::vector<std::string> tempo =
        pohled->zaznam({"pauza", "zpracuj_zpravy", "vypni_ovladani"});
    // Checked first, so taking the first eight entries cannot run past the end.
    ASSERT_GE(tempo.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(tempo.begin(), tempo.begin() + 8),
              (std::vector<std::string>{"pauza(500)", "zpracuj_zpravy()", "pauza(500)",
                                        "zpracuj_zpravy()", "pauza(1500)", "zpracuj_zpravy()",
                                        "zpracuj_zpravy()", "vypni_ovladani()"}));
    EXPECT_EQ(std::vector<int>(sleeper.calls.begin(), sleeper.calls.begin() + 3),
              (std::vector<int>{500, 500, 1500}));
    EXPECT_EQ(sound.count("data/nakup.wav"), 0);
}

TEST_F(TahPocitaceTest, EnergyStepNeedsCreditsAndAHurtTank)
{
    // A load is 10 energy for 150 credits. At 185 with roll 5 the threshold 190 - 5 is met, one
    // load gives 195 and 2350, and coin 0 stops. Expert buys (200 - 120) / 10 = 8 loads for 1200
    // with no coin rolls.
    struct Case {
        const char* what;
        std::int32_t obtiznost, penize, energie;
        std::deque<std::int32_t> hody; // the energy roll and the further loads' coins
        std::int32_t energie_po, penize_po;
    } cases[] = {
        {"140 credits: no roll, no purchase", trenink, 140, 102, {}, 102, 140},
        {"exactly 150: one load, none after", trenink, 150, 100, {0}, 110, 0},
        {"at the threshold 190 - r, then the coin", pokrocily, 2500, 185, {5, 0}, 195, 2350},
        {"just above it", pokrocily, 2500, 186, {5}, 186, 2500},
        {"above Trenink's lowest threshold 111", trenink, 2500, 112, {79}, 112, 2500},
        {"Expert fills to 200", expert, 2500, 120, {59}, 200, 1300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        computer_to_move();
        obtiznost = c.obtiznost;
        hrac[1].penize = c.penize;
        hrac[1].energie = c.energie;
        random.next = c.hody;
        // No drive away (roll 49: danger only at 101 or less), no projectile.
        random.next.push_back(49);
        for (std::int32_t h : hody_zbrani({ne, ne, ne, ne}))
            random.next.push_back(h);
        tah_pocitace(*pohled);
        ASSERT_TRUE(po_vyberu.zachyceno);
        EXPECT_EQ(po_vyberu.ja.energie, c.energie_po);
        EXPECT_EQ(po_vyberu.ja.penize, c.penize_po);
        EXPECT_EQ(po_vyberu.ja.x, W - 100);
    }
}

TEST_F(TahPocitaceTest, AngleIsMirroredFromTheScrollBarByWind)
{
    // P is 80 - hod when vitr is below 2 and 50 - hod from 2 up: vitr 1 with 49 gives P 31 and
    // angle 149, vitr 5 with 24 gives 26 and 154.
    struct Case {
        std::int32_t vitr, hod, P;
    } cases[] = {
        {-5, 0, 80}, {1, 49, 31}, {0, 20, 60}, {2, 0, 50}, {5, 24, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vitr " << c.vitr << " P " << c.P);
        computer_to_move();
        vitr = c.vitr;
        std::deque<std::int32_t> hody = klidne_hody({ne, ne, ne, ne});
        hody.push_back(c.hod);
        tah(hody);
        EXPECT_EQ(pred_vystrelem.ja.uhel, 180 - c.P);
        EXPECT_EQ(pred_vystrelem.poloha_uhlu, c.P);
        EXPECT_EQ(pred_vystrelem.popisek_uhlu, c.P);
    }
}

TEST_F(TahPocitaceTest, UnchangedScrollBarPositionLeavesNinetyPlusP)
{
    pohled->panel[1].poloha_uhlu = 60;
    // 120 is 180 - 60, what a moved bar would give, so the expected 150 = 90 + P can only come
    // from the turn's path for a bar that stays put.
    hrac[1].uhel = 120;
    std::deque<std::int32_t> hody = klidne_hody({ne, ne, ne, ne});
    hody.push_back(20); // P = 80 - 20 = 60, where the bar already stands
    tah(hody);
    EXPECT_EQ(pred_vystrelem.ja.uhel, 150);
    EXPECT_EQ(pred_vystrelem.popisek_uhlu, 60);
}

TEST_F(TahPocitaceTest, FoundPowerIsSpoiltBySkillAndShown)
{
    // The error is the skill's bound minus the roll: 10 - hod for Trenink (0 gives +10, 19 gives
    // -9), 6 - hod for Pokrocily, 4 - hod for Expert.
    struct Case {
        std::int32_t obtiznost, hod, chyba;
    } cases[] = {
        {trenink, 0, 10}, {trenink, 19, -9}, {pokrocily, 11, -5}, {expert, 0, 4}, {expert, 7, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.obtiznost << " " << c.hod);
        computer_to_move();
        obtiznost = c.obtiznost;
        std::deque<std::int32_t> hody = klidne_hody({ne, ne, ne, ne});
        hody.push_back(30); // P = 50, uhel 130
        hody.push_back(c.hod);
        // What the search finds from where the computer will stand.
        PlayerState hraci[2] = {hrac[0], hrac[1]};
        hraci[1].uhel = 130;
        const Mireni m = hledej_silu(hraci, vitr, vysky);
        // Without a hit the turn takes the fallback lob and draws other rolls, so such a case
        // stops here.
        ASSERT_EQ(m.konec.vysledek, ImpactKind::tank1);
        tah(hody);
        EXPECT_EQ(pred_vystrelem.ja.uhel, 130);
        EXPECT_EQ(pred_vystrelem.ja.sila, m.sila + c.chyba);
        EXPECT_EQ(pred_vystrelem.poloha_sily, m.sila + c.chyba);
        EXPECT_EQ(pred_vystrelem.popisek_sily, m.sila + c.chyba);
    }
}

TEST_F(TahPocitaceTest, NoHitFallsBackToAPlainLob)
{
    struct Case {
        std::int32_t sila_hod, uhel_hod, chyba_hod;
        // The numbers fit a power of 70 + roll and an angle of 110 + roll, then the error 6 -
        // roll: 0, 0, 11 gives 65 and 110; 29, 29, 0 gives 105 and 139.
        std::int32_t sila, uhel;
    } cases[] = {
        {0, 0, 11, 65, 110},
        {29, 29, 0, 105, 139},
        {10, 15, 6, 80, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sila << " " << c.uhel);
        computer_to_move();
        // Ground up to the picture's top right in front of the barrel stops every path.
        for (int x = hrac[1].x - 40; x <= hrac[1].x - 34; ++x)
            vysky[x] = 0;
        std::deque<std::int32_t> hody = klidne_hody({ne, ne, ne, ne});
        // 30 is the angle roll that gives P = 50; the fallback power, angle and error rolls follow
        // it.
        hody.insert(hody.end(), {30, c.sila_hod, c.uhel_hod, c.chyba_hod});
        tah(hody);
        EXPECT_EQ(pred_vystrelem.ja.sila, c.sila);
        EXPECT_EQ(pred_vystrelem.ja.uhel, c.uhel);
        // The angle controls go on showing the rolled position.
        EXPECT_EQ(pred_vystrelem.poloha_uhlu, 50);
        EXPECT_EQ(pred_vystrelem.popisek_uhlu, 50);
    }
}

TEST_F(TahPocitaceTest, GoesForACrateOnlyWithinAHundredColumns)
{
    struct Case {
        const char* what;
        // The coin is drawn only within 100 columns, so the -101 case queues nothing. A fuel load
        // is 10 units for 50 credits: 50 to 100 costs 250, and 30 credits end at -20.
        std::int32_t odstup, nafta, penize;
        std::deque<std::int32_t> hody; // the coin, then the fuel loads' rolls
        bool jede;
        std::int32_t nafta_koupena, penize_po_nakupu;
    } cases[] = {
        {"101 columns is too far", -101, 100, 2500, {}, false, 100, 2500},
        {"the coin says no", -100, 100, 2500, {0}, false, 100, 2500},
        {"enough fuel: no purchase", -60, 100, 2500, {1}, true, 100, 2500},
        {"short of fuel: fills up first", -100, 50, 2500, {1, 0, 0, 0, 0}, true, 100, 2250},
        {"30 credits buy a load on credit", -80, 50, 30, {1}, true, 60, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        computer_to_move();
        hrac[1].nafta = c.nafta;
        hrac[1].penize = c.penize;
        bonus_x = hrac[1].x + c.odstup;
        // The first 60 ms step of a drive, one unit of fuel into it.
        std::optional<PlayerState> na_ceste;
        // The earlier hook is kept and called after the capture, so whatever the fixture did
        // through it still happens.
        pohled->pri_volani = [&, puvodni = pohled->pri_volani](const Volani& v) {
            if (v.co == "pauza" && v.cisla.front() == 60 && !na_ceste)
                na_ceste = hrac[1];
            puvodni(v);
        };
        random.next = c.hody;
        random.next.push_back(0); // energy roll, or the picked-up crate's bonus
        tah_pocitace(*pohled);
        ASSERT_TRUE(po_vyberu.zachyceno);
        EXPECT_EQ(na_ceste.has_value(), c.jede);
        if (na_ceste) {
            EXPECT_EQ(na_ceste->nafta + 1, c.nafta_koupena);
            EXPECT_EQ(na_ceste->penize, c.penize_po_nakupu);
            EXPECT_LT(po_vyberu.ja.x, W - 100);
        } else {
            EXPECT_EQ(po_vyberu.ja.x, W - 100);
            EXPECT_EQ(po_vyberu.ja.nafta, c.nafta);
            EXPECT_EQ(po_vyberu.ja.penize, c.penize);
        }
    }
}

TEST_F(TahPocitaceTest, HurtTankDrivesAwayOnItsSkillsChance)
{
    // Left moves come out as 25 plus the distance roll: 690 - 25 = 665 with 0, 690 - 84 = 606 with
    // 59. At W - 40 a coin of 1 still gives W - 65.
    struct Case {
        const char* what;
        std::int32_t obtiznost, energie, nafta, x;
        std::deque<std::int32_t> hody; // danger roll, chance, direction coin, distance
        std::int32_t x_po;
    } cases[] = {
        {"not hurt enough", trenink, 151, 100, 690, {0}, 690},
        {"hurt, the chance fails", trenink, 150, 100, 690, {0, 0}, 690},
        {"to the right", trenink, 150, 100, 690, {0, 1, 1, 0}, 745},
        {"coin 0 goes left", pokrocily, 101, 100, 690, {49, 1, 0, 0}, 665},
        {"farthest left", expert, 120, 100, 690, {0, 1, 0, 59}, 606},
        {"Expert's chance is a coin", expert, 120, 100, 690, {0, 2}, 690},
        {"at W - 40 it always goes left", trenink, 100, 100, W - 40, {0, 1, 1, 0}, W - 65},
        {"18 fuel: stays", trenink, 100, 18, 690, {0, 1}, 690},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        computer_to_move();
        obtiznost = c.obtiznost;
        hrac[1].penize = 0; // no purchases: the rolls are only the drive's
        hrac[1].energie = c.energie;
        hrac[1].nafta = c.nafta;
        postav(1, c.x);
        // With no credits no energy roll is drawn, so the first queued value is the danger roll.
        random.next = c.hody;
        for (std::int32_t h : hody_zbrani({ne, ne, ne, ne}))
            random.next.push_back(h);
        tah_pocitace(*pohled);
        ASSERT_TRUE(po_vyberu.zachyceno);
        EXPECT_EQ(po_vyberu.ja.x, c.x_po);
    }
}
