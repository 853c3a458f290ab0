/*
 * Drives the shop window Tform_obchod against a battlefield fixture. hrac_ma loads a player's
 * money, energy, fuel and ammunition. nakupuj opens the shop and runs a callback on the open
 * window. The tests then read the player's record hrac and the battlefield's widgets. They cover
 * the window's fixed layout, which buy buttons it enables when it opens, the fire button and the
 * sound after purchases, how it reads the money label, and how each visit's window is created,
 * replaced and kept alive when the battlefield closes or the shop button is clicked again.
 */
#include "shop/tarvana_obchod.h"
#include "tests/support/battlefield_fixture.h"

#include <QApplication>
#include <QTimer>
#include <functional>

// Each test runs on a driving field. TearDown deletes the global form_obchod and nulls it, so a
// shop window from one test never reaches the next.
class ObchodTest : public BattlefieldTest {
protected:
    ObchodTest() : BattlefieldTest(Field::driving) {}

    void SetUp() override
    {
        BattlefieldTest::SetUp();
        // Sound is off by default, so purchases log nothing unless a test switches the settings
        // box back on.
        settings->chk_zvuk->setChecked(false);
    }

    void TearDown() override
    {
        delete form_obchod;
        form_obchod = nullptr;
        BattlefieldTest::TearDown();
    }

    void hrac_ma(int p, int penize, int energie, int nafta,
                 std::array<std::int32_t, pocet_zbrani> naboje = {})
    {
        ::hrac_ma(*window, p, penize, energie, nafta, naboje);
    }

    void nakupuj(const std::function<void(Tform_obchod&)>& co)
    {
        // Fails the test at once if ::nakupuj reports that the visit did not run, instead of going
        // on with the callback's checks unmet.
        ASSERT_TRUE(::nakupuj(*window, co));
    }

    // Collects the buy buttons that are enabled, in shop order; an empty result means nothing can
    // be bought.
    static std::vector<QPushButton*> povolena(const Tform_obchod& o)
    {
        std::vector<QPushButton*> v;
        for (QPushButton* b :
             {o.btn_stredni, o.btn_velka, o.btn_mini, o.btn_mega, o.btn_benzin, o.btn_energie})
            if (b->isEnabled())
                v.push_back(b);
        return v;
    }
};

// A window built directly, with no visit, shows only its designed state.
TEST_F(ObchodTest, WindowLayout)
{
    Tform_obchod o;
    EXPECT_EQ(o.windowTitle(), "Tarvana - Obchod");
    EXPECT_EQ(o.size(), QSize(489, 175));
    // Equal minimum and maximum sizes fix the window at 489 by 175. Together with the missing
    // minimise and maximise buttons, this keeps the layout below exact.
    EXPECT_EQ(o.minimumSize(), o.maximumSize());
    EXPECT_FALSE(o.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(o.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(o.font().family(), "MS Sans Serif");
    EXPECT_EQ(o.font().pixelSize(), 11);

    struct Misto {
        QWidget* w;
        QWidget* rodic;
        QRect kde;
    } mista[] = {
        {o.grp_zbrane, &o, {0, 0, 257, 175}},
        {o.btn_stredni, o.grp_zbrane, {8, 46, 57, 25}},
        {o.btn_velka, o.grp_zbrane, {8, 78, 57, 25}},
        {o.btn_mini, o.grp_zbrane, {8, 110, 57, 25}},
        {o.btn_mega, o.grp_zbrane, {8, 142, 57, 25}},
        {o.lbl_stredni_cena, o.grp_zbrane, {155, 52, 33, 13}},
        {o.lbl_mega_cena, o.grp_zbrane, {155, 148, 33, 13}},
        {o.lbl_naboje_velka, o.grp_zbrane, {208, 84, 25, 13}},
        {o.grp_vybaveni, &o, {264, 0, 225, 105}},
        {o.btn_benzin, o.grp_vybaveni, {8, 24, 57, 25}},
        {o.btn_energie, o.grp_vybaveni, {8, 64, 57, 25}},
        {o.lbl_benzin_cena, o.grp_vybaveni, {147, 28, 70, 13}},
        {o.lbl_energie_cena, o.grp_vybaveni, {147, 68, 70, 13}},
        {o.grp_energie, &o, {264, 112, 57, 57}},
        {o.grp_nafta, &o, {328, 111, 57, 58}},
        {o.grp_stav_kreditu, &o, {392, 112, 89, 57}},
    };
    for (const Misto& m : mista) {
        EXPECT_EQ(m.w->parentWidget(), m.rodic) << m.w->objectName().toStdString();
        EXPECT_EQ(m.w->geometry(), m.kde);
    }
    for (QLabel* l : {o.lbl_stredni, o.lbl_velka, o.lbl_mini, o.lbl_mega}) {
        EXPECT_EQ(l->x(), 75);
        EXPECT_TRUE(l->font().underline());
    }
    for (QLabel* l : {o.lbl_typstrely, o.lbl_cena, o.lbl_naboje})
        EXPECT_TRUE(l->font().bold());
    // The right-aligned headings end over their columns, and no letter is cut off.
    const std::pair<QLabel*, int> okraje[] = {{o.lbl_cena, 185}, {o.lbl_naboje, 241}};
    // QRect::right() is left + width - 1, so adding one gives the column edge that the heading's
    // text ends against.
    for (const auto& [l, vpravo] : okraje) {
        EXPECT_EQ(l->geometry().right() + 1, vpravo);
        EXPECT_TRUE(l->alignment() & Qt::AlignRight);
        // A right-aligned label narrower than its text would clip the text's left letters.
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
    }
    const std::pair<QLabel*, const char*> texty[] = {
        {o.lbl_stredni, "Stredni strela"}, {o.lbl_velka, "Velka strela"},
        {o.lbl_mini, "Mini Nuke"},         {o.lbl_mega, "Mega nuke"},
        {o.lbl_stredni_cena, "290"},       {o.lbl_velka_strela, "590"},
        {o.lbl_mini_cena, "890"},          {o.lbl_mega_cena, "1290"},
        {o.lbl_benzin, "Nafta"},           {o.lbl_benzin_cena, "50 kreditu"},
        {o.lbl_energie, "Energie"},        {o.lbl_energie_cena, "150 kreditu"},
        {o.lbl_naboje_mega, "0"},          {o.lbl_stav_kredit, "0"},
    };
    for (const auto& [l, text] : texty)
        EXPECT_EQ(l->text(), text);
    EXPECT_EQ(o.grp_stav_kreditu->title(), "Stav kreditu");
    // Every buy button stays disabled until a visit loads the player's values.
    EXPECT_TRUE(povolena(o).empty()) << "all six buy buttons start disabled";
}

// Repeats the rules' edges through the window. It also checks that the status labels echo the
// credits, energy and fuel the window was opened with.
TEST_F(ObchodTest, ButtonsFollowTheCreditsAndTheCapsWhenOpened)
{
    struct Case {
        int penize, energie, nafta;
        std::vector<int> povolene; // 0..5: stredni, velka, mini, mega, benzin, energie
    } cases[] = {
        {49, 100, 50, {}},
        {50, 100, 50, {4}},
        {50, 100, 100, {}},
        {150, 100, 90, {4, 5}},
        {289, 190, 90, {4, 5}},
        {290, 190, 90, {0, 4, 5}},
        {5000, 200, 100, {0, 1, 2, 3}},
        {1290, 199, 99, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.penize << " credits, energy " << c.energie << ", fuel " << c.nafta);
        hrac_ma(0, c.penize, c.energie, c.nafta);
        nakupuj([&](Tform_obchod& o) {
            const QPushButton* vse[] = {o.btn_stredni, o.btn_velka,  o.btn_mini,
                                        o.btn_mega,    o.btn_benzin, o.btn_energie};
            std::vector<int> povolene;
            for (int i = 0; i < 6; ++i)
                if (vse[i]->isEnabled())
                    povolene.push_back(i);
            EXPECT_EQ(povolene, c.povolene);
            EXPECT_EQ(o.lbl_stav_kredit->text(), QString::number(c.penize));
            EXPECT_EQ(o.lbl_stav_energie->text(), QString::number(c.energie));
            EXPECT_EQ(o.lbl_stav_nafta->text(), QString::number(c.nafta));
        });
    }
}

// With velka_strela as the selected weapon, buying that kind enables the fire button, and buying
// Stredni leaves it off. The button is disabled before each visit so that any change shows.
TEST_F(ObchodTest, FireButtonAfterBuyingTheSelectedKindOrAnother)
{
    struct Case {
        QPushButton* Tform_obchod::*tlacitko;
        bool pal;
    } cases[] = {{&Tform_obchod::btn_velka, true}, {&Tform_obchod::btn_stredni, false}};
    for (const Case& c : cases) {
        hrac_ma(0, 2000, 200, 100);
        hrac[0].zbran = velka_strela;
        window->btn_pal->setEnabled(false);
        nakupuj([&](Tform_obchod& o) { kup(o.*c.tlacitko); });
        EXPECT_EQ(window->btn_pal->isEnabled(), c.pal);
    }
}

// Each button is clicked once, for 290+590+890+1290+50+150 = 3260 credits, which leaves 1740 of
// 5000. That makes six purchases and so six sounds when the box is checked, and none when it is
// not, whatever zvuk says.
TEST_F(ObchodTest, PurchasesSoundOnlyWhenTheSettingsSaySo)
{
    // The shop listens to the settings window's box, not to the game's switch.
    struct Case {
        bool zaskrtnuto, hra_zvuk;
        long zvuku;
    } cases[] = {{true, false, 6}, {false, true, 0}};
    for (const Case& c : cases) {
        // The log is cleared per case, so the counts compare one visit's sounds only.
        sound.log.clear();
        settings->chk_zvuk->setChecked(c.zaskrtnuto);
        zvuk = c.hra_zvuk;
        hrac_ma(0, 5000, 100, 50);
        nakupuj([&](Tform_obchod& o) {
            for (QPushButton* b :
                 {o.btn_stredni, o.btn_velka, o.btn_mini, o.btn_mega, o.btn_benzin, o.btn_energie})
                kup(b);
        });
        EXPECT_EQ(hrac[0].penize, 5000 - 290 - 590 - 890 - 1290 - 50 - 150);
        EXPECT_EQ(sound.count("data/nakup.wav"), c.zvuku);
        EXPECT_EQ(static_cast<long>(sound.log.size()), c.zvuku);
    }
}

TEST_F(ObchodTest, FractionalCreditsAreReadAsWholeNumbers)
{
    // Only a label can hold a fraction: the window reads its money label as a whole number.
    hrac_ma(0, 0, 100, 50);
    // hrac_ma has set the credits to 0. The window showing 300 therefore proves it reads the label
    // and not the record. 300.9 is cut down, not rounded up: with rounding to 301, the 290
    // purchase would leave 11 instead of 10.
    window->lbl_penize1->setText("300.9");
    nakupuj([&](Tform_obchod& o) {
        EXPECT_EQ(o.lbl_stav_kredit->text(), "300");
        kup(o.btn_stredni);
        EXPECT_EQ(o.lbl_stav_kredit->text(), "10");
    });
    EXPECT_EQ(hrac[0].penize, 10);
}

// QPointer turns null when the first window is deleted, which shows the second visit released it.
// The window has no parent, so only form_obchod and TearDown release it.
TEST_F(ObchodTest, EveryVisitGetsAFreshWindowAndReleasesTheLast)
{
    QPointer<Tform_obchod> prvni;
    nakupuj([&](Tform_obchod& o) { prvni = &o; });
    ASSERT_TRUE(prvni);
    EXPECT_EQ(form_obchod, prvni.data());
    EXPECT_EQ(prvni->parent(), nullptr);
    nakupuj([&](Tform_obchod& o) { EXPECT_NE(&o, prvni.data()); });
    EXPECT_TRUE(prvni.isNull());
    EXPECT_NE(form_obchod, nullptr);
}

// While the shop is open, the battlefield's action is running, and close() only marks it as
// closing. The purchase made after that is still written to the record, and the action ends once
// the shop closes.
TEST_F(ObchodTest, BattlefieldCloseWaitsForTheShop)
{
    hrac_ma(0, 300, 100, 50);
    nakupuj([&](Tform_obchod& o) {
        EXPECT_TRUE(window->bezi_akce());
        window->close();
        EXPECT_TRUE(window->zavira_se());
        kup(o.btn_stredni);
    });
    EXPECT_FALSE(window->bezi_akce());
    EXPECT_EQ(hrac[0].penize, 10) << "the purchase is kept";
}

TEST_F(ObchodTest, ALateClickOfTheShopButtonLeavesTheOpenShopAlone)
{
    // Alt+O clicks 100 ms late; the shop that Space opened meanwhile must survive it.
    hrac_ma(0, 300, 100, 50);
    QPointer<Tform_obchod> otevreny;
    nakupuj([&](Tform_obchod& o) {
        otevreny = &o;
        // Clicking the shop button while a shop is open must leave form_obchod pointing at that
        // same window. Otherwise the QPointer would be null after the visit.
        window->btn_obchod->click();
        EXPECT_EQ(form_obchod, &o);
        kup(o.btn_stredni);
    });
    EXPECT_TRUE(otevreny) << "the open shop was released under its own feet";
    EXPECT_EQ(hrac[0].penize, 10);
}
