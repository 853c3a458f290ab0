// A shop visit on the stand-in battlefield: the shop reads the battlefield's displays
// when it opens, writes every purchase to them at once, and the visit takes the values
// back into the player's record when it closes.
#include "shop/shop_visit.h"
#include "shop/tarvana_obchod.h"
#include "tests/support/view_fixture.h"

// Each test reaches the battlefield through pohled. nakupuj runs navsteva_obchodu inside
// v_obchode, which runs the callback on the open window. TearDown deletes the last form_obchod.
class NavstevaObchoduTest : public StandInViewTest {
protected:
    NavstevaObchoduTest() : StandInViewTest(Field::driving) {}

    void TearDown() override
    {
        delete form_obchod;
        form_obchod = nullptr;
        StandInViewTest::TearDown();
    }

    void hrac_ma(int p, int penize, int energie, int nafta,
                 std::array<std::int32_t, pocet_zbrani> naboje = {})
    {
        ::hrac_ma(*pohled, p, penize, energie, nafta, naboje);
    }

    void nakupuj(const std::function<void(Tform_obchod&)>& co)
    {
        ASSERT_TRUE(v_obchode([this] { navsteva_obchodu(*pohled); }, co));
    }
};

// A balance of 290 buys exactly one Stredni: credits fall to 0 and shells go from 2 to 3. After
// that, neither a click nor a direct call to btn_benzinClick buys anything, so the handler itself
// refuses when the credits fall short.
TEST_F(NavstevaObchoduTest, ExactlyEnoughForOneShellLeavesNothing)
{
    hrac_ma(0, 290, 150, 50, {0, 2, 0, 0, 0});
    nakupuj([&](Tform_obchod& o) {
        kup(o.btn_stredni);
        EXPECT_EQ(o.lbl_stav_kredit->text(), "0");
        EXPECT_EQ(o.lbl_naboje_stredni->text(), "3");
        for (QPushButton* b :
             {o.btn_stredni, o.btn_velka, o.btn_mini, o.btn_mega, o.btn_benzin, o.btn_energie})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        // Seen on the battlefield while the shop is still open.
        EXPECT_EQ(pohled->panel[0].penize, 0);
        EXPECT_EQ(pohled->panel[0].naboje[stredni_strela], 3);
        // Nothing more can be had, neither by the button nor by its handler.
        kup(o.btn_stredni);
        o.btn_benzinClick();
        EXPECT_EQ(o.lbl_stav_kredit->text(), "0");
        EXPECT_EQ(o.lbl_stav_nafta->text(), "50");
    });
    EXPECT_EQ(hrac[0].penize, 0);
    EXPECT_EQ(hrac[0].naboje[stredni_strela], 3);
}

// Energy goes from 195 to 200 for the full 150 (1000 to 850). Fuel then goes from 95 to 100 for
// the full 50 (850 to 800). Each button turns off once its cap is reached, and the panel shows
// every value while the shop is still open.
TEST_F(NavstevaObchoduTest, CapsCutTheAmountButNotThePrice)
{
    hrac_ma(0, 1000, 195, 95);
    nakupuj([&](Tform_obchod& o) {
        kup(o.btn_energie);
        EXPECT_EQ(o.lbl_stav_energie->text(), "200");
        EXPECT_EQ(o.lbl_stav_kredit->text(), "850");
        EXPECT_FALSE(o.btn_energie->isEnabled());
        EXPECT_EQ(pohled->panel[0].energie, 200);
        kup(o.btn_benzin);
        EXPECT_EQ(o.lbl_stav_nafta->text(), "100");
        EXPECT_EQ(o.lbl_stav_kredit->text(), "800");
        EXPECT_FALSE(o.btn_benzin->isEnabled());
        EXPECT_EQ(pohled->panel[0].nafta, 100);
        EXPECT_EQ(pohled->panel[0].penize, 800);
    });
    EXPECT_EQ(hrac[0].energie, 200);
    EXPECT_EQ(hrac[0].nafta, 100);
    EXPECT_EQ(hrac[0].penize, 800);
}

// Opening and closing the shop with no purchase writes back the same money, energy, fuel and
// ammunition for both players, and the panels keep their totals.
TEST_F(NavstevaObchoduTest, LookingWithoutBuyingChangesNothing)
{
    hrac_ma(0, 1234, 170, 60, {0, 1, 2, 3, 4});
    hrac_ma(1, 777, 20, 10, {0, 4, 3, 2, 1});
    const PlayerState pred[2] = {hrac[0], hrac[1]};
    nakupuj([](Tform_obchod&) {});
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(hrac[p].penize, pred[p].penize);
        EXPECT_EQ(hrac[p].energie, pred[p].energie);
        EXPECT_EQ(hrac[p].nafta, pred[p].nafta);
        EXPECT_EQ(hrac[p].naboje, pred[p].naboje);
    }
    EXPECT_EQ(pohled->panel[0].penize, 1234);
    EXPECT_EQ(pohled->panel[1].penize, 777);
}

// na_tahu and the panels' ovladani flags both point at the second player, so the shop serves
// player index 1. A Mini Nuke raises that player's count from 5 to 6 and leaves 1000 - 890 = 110
// credits. Player 0's record and panel are not touched.
TEST_F(NavstevaObchoduTest, PlayerTwoShopsWithItsOwnControls)
{
    na_tahu = 1;
    pohled->panel[0].ovladani = false;
    pohled->panel[1].ovladani = true;
    hrac_ma(0, 3000, 100, 50);
    hrac_ma(1, 1000, 100, 50, {0, 0, 0, 5, 0});
    nakupuj([&](Tform_obchod& o) {
        EXPECT_EQ(o.hrac_obchodu, 1);
        EXPECT_EQ(o.lbl_naboje_mini->text(), "5");
        kup(o.btn_mini);
        EXPECT_EQ(pohled->panel[1].naboje[mini_nuke], 6);
        EXPECT_EQ(pohled->panel[1].penize, 110);
    });
    EXPECT_EQ(hrac[1].penize, 110);
    EXPECT_EQ(hrac[1].naboje[mini_nuke], 6);
    EXPECT_EQ(hrac[0].penize, 3000);
    EXPECT_EQ(pohled->panel[0].penize, 3000);
}
