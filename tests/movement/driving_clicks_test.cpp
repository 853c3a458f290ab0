// Drives started from the battlefield window: by a click on the picture, with the fire and
// shop buttons and the weapon box around them.
#include "game/turns.h"
#include "tests/support/battlefield_fixture.h"

#include <QMouseEvent>

// A battlefield window on a driving field. klik clicks the picture at a column, and a tank's
// centre column is its x minus 15.
class JizdaOknaTest : public BattlefieldTest {
protected:
    JizdaOknaTest() : BattlefieldTest(Field::driving) {}
};

TEST_F(JizdaOknaTest, ClickAtTheTanksOwnCentreDoesNothing)
{
    zvuk = true;
    window->lbl_infotext->setText("Zasah!");
    // A click on the tank's own centre asks for no move, so there is no fuel use, sound, pause or
    // message change.
    klik(hrac[0].x - 15);
    EXPECT_EQ(hrac[0].nafta, 100);
    EXPECT_TRUE(sound.log.empty());
    EXPECT_TRUE(sleeper.calls.empty());
    EXPECT_EQ(window->lbl_infotext->text(), "Zasah!");
}

TEST_F(JizdaOknaTest, AClickBeforeTheFirstRoundDrivesNothing)
{
    // The shown window sets up its round only once it is on the screen; a click that
    // comes first finds the last game's tank.
    window->show();
    ASSERT_FALSE(window->hra_zacala());
    klik(200);
    // The click is dropped: x stays 100 and no drive starts.
    EXPECT_EQ(hrac[0].x, 100);
    EXPECT_EQ(hrac[0].nafta, 100);
    EXPECT_FALSE(probiha_akce);
    EXPECT_TRUE(sleeper.calls.empty());
}

TEST_F(JizdaOknaTest, AnyMouseButtonDrives)
{
    int x = 100;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // Each click lies 10 right of the centre, so each drive moves 10 and costs 11 fuel.
        klik(x - 15 + 10, b);
        x += 10;
        EXPECT_EQ(hrac[0].x, x) << b;
    }
    EXPECT_EQ(hrac[0].nafta, 100 - 3 * 11) << "each drive pays its own first step";
}

TEST_F(JizdaOknaTest, WhoMayDriveByClicking)
{
    struct Case {
        int typ, tah;
        bool jede;
    } cases[] = {
        // clang-format off
        {dva_hraci, 0, true},      {dva_hraci, 1, true},
        {proti_pocitaci, 0, true}, {proti_pocitaci, 1, false},
        {sit_server, 0, true},     {sit_server, 1, false},
        {sit_klient, 0, false},    {sit_klient, 1, true},
        // clang-format on
    };
    for (const Case& c : cases) {
        typ_hry = c.typ;
        na_tahu = c.tah;
        // Each case places and refuels the player on turn, then clicks 50 columns toward the
        // middle. Any fuel spent means the tank drove.
        postav(c.tah, c.tah == 0 ? 100 : 650);
        natankuj(c.tah, 100);
        klik(c.tah == 0 ? 150 : 600);
        EXPECT_EQ(hrac[c.tah].nafta < 100, c.jede) << "game type " << c.typ << ", player " << c.tah;
    }
}

TEST_F(JizdaOknaTest, FireAndShopClickedDuringTheDriveDoNothing)
{
    int vystrely = 0, obchody = 0;
    QObject::connect(window->btn_pal, &QPushButton::clicked, [&] { ++vystrely; });
    QObject::connect(window->btn_obchod, &QPushButton::clicked, [&] { ++obchody; });
    // The fire button is off before the drive when the chosen kind has run out.
    struct Case {
        int zbran;
        bool pal_predtim;
    } cases[] = {{zakladni_strela, true}, {velka_strela, false}};
    for (const Case& c : cases) {
        hrac[0].zbran = c.zbran;
        // With no big shells, the second case has fire off before the drive, and fire must stay
        // off after it.
        hrac[0].naboje[velka_strela] = 0;
        window->btn_pal->setEnabled(c.pal_predtim);
        window->btn_pal->setFocus();
        bool behem_vypnuta = false;
        // The clicks wait in the queue and arrive when the drive lets messages through.
        for (QPushButton* b : {window->btn_pal, window->btn_obchod}) {
            const QPointF stred = QRectF(b->rect()).center();
            for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    b,
                    new QMouseEvent(t, stred, b->mapToGlobal(stred), Qt::LeftButton,
                                    t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                    Qt::NoModifier));
        }
        // Runs while the drive lets events through. Both buttons must be off then, so the queued
        // clicks count nothing.
        pump.hook = [&] {
            behem_vypnuta = !window->btn_pal->isEnabled() && !window->btn_obchod->isEnabled();
        };
        const int od = hrac[0].x;
        klik(od - 15 + 20);
        EXPECT_EQ(hrac[0].x, od + 20);
        EXPECT_TRUE(behem_vypnuta);
        EXPECT_EQ(vystrely, 0);
        EXPECT_EQ(obchody, 0);
        EXPECT_EQ(window->btn_pal->isEnabled(), c.pal_predtim);
        EXPECT_TRUE(window->btn_obchod->isEnabled());
    }
}

TEST_F(JizdaOknaTest, AWeaponChosenDuringTheDriveDecidesTheFireButtonAfterIt)
{
    struct Case {
        const char* nazev;
        int pred, behem;
        bool pal_po;
    } cases[] = {
        {"out of shells, then a kind in stock", velka_strela, stredni_strela, true},
        {"in stock, then a kind run out", stredni_strela, velka_strela, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        hrac[0].naboje[stredni_strela] = 5;
        hrac[0].naboje[velka_strela] = 0;
        hrac[0].zbran = c.pred;
        window->cmb_zbran1->setCurrentIndex(c.pred);
        // Fire starts out as muze_strilet decides for the weapon chosen before the drive.
        window->btn_pal->setEnabled(muze_strilet(hrac[0]));
        pump.hook = [&] {
            // Clears itself so the weapon changes only once during the drive.
            pump.hook = nullptr;
            window->cmb_zbran1->setCurrentIndex(c.behem);
            window->cmb_zbran1Select();
        };
        const int od = hrac[0].x;
        // After the drive, fire follows the weapon chosen during it, and the shop is enabled
        // again.
        klik(od - 15 + 20);
        EXPECT_EQ(hrac[0].x, od + 20);
        EXPECT_EQ(hrac[0].zbran, c.behem);
        EXPECT_EQ(window->btn_pal->isEnabled(), c.pal_po);
        EXPECT_TRUE(window->btn_obchod->isEnabled());
    }
}

TEST_F(JizdaOknaTest, BattlefieldClicksDuringADriveWaitForItsEnd)
{
    bool behem = false;
    pump.hook = [&] {
        behem = probiha_akce;
        pump.hook = nullptr;
        // Handled now: ignored, the drive is running.
        klik(250);
        // Still queued when the drive ends: a new drive afterwards.
        const QPointF bod(170, 150);
        QWidget* img = window->img_krajina;
        QCoreApplication::postEvent(img, new QMouseEvent(QEvent::MouseButtonPress, bod,
                                                         img->mapToGlobal(bod), Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(img, new QMouseEvent(QEvent::MouseButtonRelease, bod,
                                                         img->mapToGlobal(bod), Qt::LeftButton,
                                                         Qt::NoButton, Qt::NoModifier));
    };
    // Tank at 100, centre 85: a click at 115 drives 30 right, to 130, for 31 fuel.
    klik(115);
    EXPECT_TRUE(behem);
    EXPECT_EQ(hrac[0].x, 130) << "the click made during the drive was ignored";
    EXPECT_EQ(hrac[0].nafta, 100 - 31);
    // Delivers the press and release queued during the drive, which start the second drive.
    QCoreApplication::processEvents();
    EXPECT_EQ(hrac[0].x, 185);
    EXPECT_EQ(hrac[0].nafta, 100 - 31 - 56);
}
