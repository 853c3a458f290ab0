#include "combat/flight.h"
#include "combat/weapons.h"
#include "game/battle_speech.h"
#include "tests/support/view_fixture.h"

class FlightTest : public StandInViewTest {
protected:
    FlightTest() : StandInViewTest(Field::combat) {}
};

TEST_F(FlightTest, EachStepShowsTheShellWhereItWasThenErasesIt)
{
    zpozdeni = 7;
    const QImage pred = canvas().image().copy();
    // A second trajectory with the same start, angle 45, power 70 and no wind predicts where the
    // fired shell is at each step.
    Let drah(Bod{100, 277}, 45, 70, 0);
    std::vector<Bod> ocekavane{drah.poloha()};
    int spatne = 0;
    // At every message pump the predicted current position must be black, meaning the shell is
    // drawn there. The prediction then advances one step to stay in line with the flight.
    pohled->pri_volani = [&](const Volani& v) {
        if (v.co != "zpracuj_zpravy")
            return;
        const Bod b = ocekavane.back();
        if (canvas().pixel(b.x, b.y) != clBlack)
            ++spatne;
        ocekavane.push_back(drah.krok());
    };
    let_strely(*pohled);
    EXPECT_EQ(spatne, 0);
    const long kroky = pohled->pocet("zpracuj_zpravy");
    EXPECT_GT(kroky, 100);
    EXPECT_EQ(pump.count, kroky) << "messages are handled through the platform's pump";
    // Every step shows the shell, sleeps zpozdeni, then handles messages; the flash's two
    // pauses come first.
    const std::vector<std::string> krok{"ukaz()", "pauza(7)", "zpracuj_zpravy()"};
    const std::vector<std::string> tempo = pohled->zaznam({"ukaz", "pauza", "zpracuj_zpravy"});
    // The four entries are the two-pause flash before launch, and each flight step adds three
    // more.
    ASSERT_GE(tempo.size(), static_cast<std::size_t>(4 + 3 * kroky));
    EXPECT_EQ(std::vector<std::string>(tempo.begin(), tempo.begin() + 4),
              (std::vector<std::string>{"ukaz()", "pauza(100)", "ukaz()", "pauza(100)"}));
    for (long i = 0; i < kroky; ++i)
        ASSERT_EQ(std::vector<std::string>(tempo.begin() + 4 + 3 * i, tempo.begin() + 7 + 3 * i),
                  krok)
            << "step " << i;
    // Every pause the view records must also reach the platform sleeper, in the same order.
    EXPECT_EQ(pohled->pauzy(), sleeper.calls);
    // Nothing of the shell is left in the air, and the sky picture is restored exactly.
    for (int y = 0; y < 250; ++y)
        for (int x = 0; x < 800; ++x)
            ASSERT_NE(canvas().pixel(x, y), clBlack) << x << ", " << y;
    // Rows 0 to 195 must match the picture taken before the flight, pixel for pixel.
    for (int y = 0; y < 196; ++y)
        for (int x = 0; x < 800; ++x)
            ASSERT_EQ(canvas().image().pixel(x, y), pred.pixel(x, y)) << x << ", " << y;
}

TEST_F(FlightTest, AShellLeavingThroughASideOnlyLaughs)
{
    struct Case {
        int p, x, uhel;
    } cases[] = {{0, 700, 5}, {1, 100, 175}};
    for (const Case& k : cases) {
        sound.log.clear();
        sleeper.calls.clear();
        postav(1 - k.p, 400, 90, 70);
        postav(k.p, k.x, k.uhel, 200);
        na_tahu = k.p;
        hrac[k.p].zbran = velka_strela;
        hrac[k.p].naboje[velka_strela] = 1;
        const Heightmap pred = vysky;
        pohled->info = QStringLiteral("stara zprava");
        pohled->vymaz_zaznam();
        let_strely(*pohled);
        EXPECT_EQ(sound.log, (std::vector<std::string>{"data/vystrel.wav", "data/smich.wav"}));
        EXPECT_EQ(vysky, pred);
        EXPECT_EQ(hrac[0].energie, plna_energie);
        EXPECT_EQ(hrac[1].energie, plna_energie);
        EXPECT_EQ(hrac[k.p].penize, 0);
        // The shell is spent even though it hit nothing.
        EXPECT_EQ(hrac[k.p].naboje[velka_strela], 0);
        EXPECT_TRUE(pohled->info.isEmpty());
        // Hidden for the flight, shown again where the shell went.
        EXPECT_EQ(pohled->zaznam({"ukaz_info"}),
                  (std::vector<std::string>{"ukaz_info(0)", "ukaz_info(1)"}));
        EXPECT_TRUE(pohled->info_viditelna);
        // Only the flash's two 100 ms pauses are recorded.
        EXPECT_EQ(pohled->pauzy(), (std::vector<int>{100, 100}));
    }
}

TEST_F(FlightTest, ANukeWaitsASecondBeforeLaunchEvenWithSoundOff)
{
    using Zvuky = std::vector<std::string>;
    struct Case {
        int zbran;
        bool zvuk;
        // Both fields are captured at the first message pump. A nuke shows a 1000 ms wait there
        // and only the nuke sound, while an ordinary shell shows the flash and the shot sound.
        std::vector<int> pauzy; // slept before the first message processing
        Zvuky zvuky;            // played before it
    } cases[] = {
        {mini_nuke, false, {1000}, {}},
        {mega_nuke, false, {1000}, {}},
        {mega_nuke, true, {1000}, {"data/nuke.wav"}},
        {velka_strela, true, {100, 100}, {"data/vystrel.wav"}},
    };
    for (const Case& k : cases) {
        pohled->vymaz_zaznam();
        sound.log.clear();
        zvuk = k.zvuk;
        hrac[0].zbran = k.zbran;
        hrac[0].naboje[static_cast<std::size_t>(k.zbran)] = 1;
        hrac[0].energie = hrac[1].energie = plna_energie;
        std::vector<int> pauzy;
        Zvuky zvuky;
        bool prvni = true;
        pohled->pri_volani = [&](const Volani& v) {
            if (v.co == "zpracuj_zpravy" && prvni) {
                prvni = false;
                pauzy = pohled->pauzy();
                zvuky = sound.log;
            }
        };
        let_strely(*pohled);
        EXPECT_EQ(pauzy, k.pauzy) << k.zbran;
        EXPECT_EQ(zvuky, k.zvuky) << k.zbran;
        if (k.zvuk) {
            EXPECT_EQ(sound.count("data/vystrel.wav"), 1);
        } else {
            // With sound off no sound is logged at all, the nuke's included.
            EXPECT_TRUE(sound.log.empty());
        }
    }
}

TEST_F(FlightTest, OnlyTheFiredWeaponsCountIsSpent)
{
    for (int zbran = 0; zbran < pocet_zbrani; ++zbran) {
        // Slot 0 starts at 0 and is never checked, so weapon 0 leaves every checked count at 3.
        hrac[0].naboje = {0, 3, 3, 3, 3};
        for (int k = 1; k < pocet_zbrani; ++k)
            pohled->panel[0].naboje[k] = 3;
        hrac[0].zbran = zbran;
        hrac[0].energie = hrac[1].energie = plna_energie;
        let_strely(*pohled);
        for (int k = 1; k < pocet_zbrani; ++k) {
            const int zbyva = k == zbran ? 2 : 3;
            EXPECT_EQ(hrac[0].naboje[static_cast<std::size_t>(k)], zbyva) << zbran << " fired";
            EXPECT_EQ(pohled->panel[0].naboje[k], zbyva) << zbran << " fired";
        }
    }
}

TEST_F(FlightTest, ADirectHitDamagesOnlyTheHitTankEvenWithTheOtherInReach)
{
    postav(0, 300, 45, 70);
    postav(1, 340, 135, 70);
    hrac[0].zbran = velka_strela;
    hrac[0].naboje[velka_strela] = 1;
    // The aim must hit tank 2 and also land within blast reach of tank 0, to prove that a direct
    // hit skips the blast damage.
    const auto z = zamer(0, ImpactKind::tank2, [](Bod b) {
        return v_dosahu(b.x, b.y, ucinky_zbrani[velka_strela].dosah, hrac[0].x, hrac[0].y);
    });
    ASSERT_TRUE(z);
    mir(0, *z);
    random.next = {7};
    let_strely(*pohled);
    EXPECT_EQ(hrac[0].energie, plna_energie);
    // The velka_strela direct minimum of 45 plus the draw of 7 gives 52, paid at 10 a point as
    // 520.
    EXPECT_EQ(hrac[1].energie, plna_energie - 52);
    EXPECT_EQ(hrac[0].penize, 520);
    EXPECT_EQ(pohled->panel[1].energie, plna_energie - 52);
    // The crater is dug and both tanks stand on the new surface.
    EXPECT_GT(vysky[325], 300);
    for (const PlayerState& s : hrac)
        EXPECT_EQ(s.y, vysky[static_cast<std::size_t>(s.x - 15)] + 1);
    EXPECT_EQ(sound.log.back(), "data/vybuch.wav");
}

TEST_F(FlightTest, AShellFallingBackOnItsShooterPaysNothing)
{
    // An angle of 90 fires straight up, so the shell falls back onto its own tank. The draw of 3
    // makes the damage 15 + 3 = 18.
    hrac[0].uhel = 90;
    hrac[0].sila = 40;
    random.next = {3};
    let_strely(*pohled);
    EXPECT_EQ(hrac[0].energie, plna_energie - 18);
    EXPECT_EQ(hrac[1].energie, plna_energie);
    EXPECT_EQ(hrac[0].penize, 0);
    EXPECT_TRUE(pohled->info.isEmpty());
    EXPECT_EQ(pohled->panel[0].energie, plna_energie - 18);
    // The hit flash in red, for 150 ms.
    EXPECT_EQ(pohled->pauzy().back(), 150);
}

TEST_F(FlightTest, AHitCrateExplodesWithoutPayingItsBonus)
{
    struct Case {
        int zbran;
        bool skoda;
    } cases[] = {{zakladni_strela, false}, {stredni_strela, true}};
    for (const Case& k : cases) {
        rovina(300);
        namaluj();
        postav(0, 100, 45, 70);
        postav(1, 520, 135, 70);
        bonus_x = 530;
        hrac[0].zbran = k.zbran;
        // The stredni_strela shell is supplied in both cases, so that case has a shell to fire.
        hrac[0].naboje[stredni_strela] = 1;
        const auto z = zamer(0, ImpactKind::bedna);
        ASSERT_TRUE(z);
        mir(0, *z);
        // The impact point predicted for the same aim tells which column the crater must deepen.
        const Bod dopad = simuluj_let(hlaven(100, 301, z->first), z->first, z->second, 0, hrac,
                                      bonus_x, vysky, true)
                              .bod;
        random.next = {0};
        let_strely(*pohled);
        EXPECT_EQ(bonus_x, 0);
        // Both weapons blow a crater of radius 15, the basic shell included.
        EXPECT_EQ(vysky[static_cast<std::size_t>(dopad.x)], std::max(300, dopad.y + 15));
        // The crate stands 10 columns from tank 2's x. Only the stredni_strela blast damages the
        // tank, doing 15 with drawn 0 and paying 5 a point, which is 75; the basic shell's blast
        // does nothing.
        EXPECT_EQ(hrac[1].energie, k.skoda ? plna_energie - 15 : plna_energie) << k.zbran;
        EXPECT_EQ(hrac[0].penize, k.skoda ? 75 : 0) << k.zbran;
        EXPECT_EQ(hrac[0].energie, plna_energie);
    }
}

TEST_F(FlightTest, ADestroyedTankScoresThenTheWinnerOpensANewRound)
{
    // At 10 energy, the minimum 15 damage destroys the tank.
    hrac[1].energie = 10;
    const auto z = zamer(0, ImpactKind::tank2);
    ASSERT_TRUE(z);
    mir(0, *z);
    random.next = {0}; // 15 damage: destroyed
    let_strely(*pohled);
    EXPECT_EQ(hrac[0].stav, 1);
    EXPECT_EQ(pohled->panel[0].body, 1);
    EXPECT_EQ(pohled->panel[1].body, 0);
    // Both points shown, a second to see the wreck, then the new round hands the winner
    // the controls after the turn's flash, and the window is repainted.
    const std::vector<std::string> vse =
        pohled->zaznam({"nastav_body", "pauza", "vypni_ovladani", "povol_ovladani", "obnov_okno"});
    // Only the calls from the first score update onward are compared, since earlier pauses belong
    // to the flight itself.
    const auto body = std::find(vse.begin(), vse.end(), "nastav_body(0, 1)");
    ASSERT_NE(body, vse.end());
    EXPECT_EQ(std::vector<std::string>(body, vse.end()),
              (std::vector<std::string>{"nastav_body(0, 1)", "nastav_body(1, 0)", "pauza(1000)",
                                        "vypni_ovladani()", "pauza(100)", "povol_ovladani(0, 1)",
                                        "obnov_okno()"}));
    EXPECT_EQ(na_tahu, 0);
    EXPECT_TRUE(pohled->pal_ma_fokus());
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(pohled->panel[p].energie, plna_energie);
        EXPECT_EQ(pohled->panel[p].nafta, plna_nadrz);
        EXPECT_EQ(pohled->panel[p].poloha_uhlu, 45);
        EXPECT_EQ(pohled->panel[p].poloha_sily, 70);
    }
    // The last sound is the new round's start sound.
    EXPECT_EQ(sound.log.back(), "data/start.wav");
    // A screen reader hears how the round ended; the focus on the fire button tells the turn.
    EXPECT_TRUE(std::find(pohled->ohlasy.begin(), pohled->ohlasy.end(),
                          text_konce_kola({pohled->jmeno(0), pohled->jmeno(1)}, 0, hrac))
                != pohled->ohlasy.end());
    EXPECT_FALSE(pohled->popis_tahu_text.isEmpty());
}
