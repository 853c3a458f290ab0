// What a game and a round start with, and when the fire button may be pressed.
#include "game/round_rules.h"

#include <gtest/gtest.h>

namespace {

// Players who have played a while: everything differs from what a start gives.
void rozehrano(PlayerState (&h)[2])
{
    for (int p : {0, 1}) {
        h[p] = PlayerState{};
        h[p].penize = 17 + p;
        h[p].energie = 33 + p;
        h[p].nafta = 4 + p;
        h[p].stav = 6 + p;
        h[p].naboje = {0, 1, 9, 2, 7};
        h[p].uhel = 80 + p;
        h[p].sila = 150 + p;
        h[p].zbran = mega_nuke;
        h[p].x = 300 + p;
        h[p].y = 260 + p;
        h[p].barva = clFuchsia;
    }
}

} // namespace

TEST(RoundRules, AGameStartsWithCreditsAndShellsAndNoPoints)
{
    PlayerState h[2];
    rozehrano(h);
    vybav_na_hru(h);
    for (int p : {0, 1}) {
        EXPECT_EQ(h[p].penize, 2500);
        EXPECT_EQ(h[p].stav, 0);
        // Five medium, three big, no nukes; the basic shell is not counted.
        EXPECT_EQ(h[p].naboje, (std::array<std::int32_t, pocet_zbrani>{0, 5, 3, 0, 0}));
        // The round sets these; the colour came with the settings.
        EXPECT_EQ(h[p].energie, 33 + p);
        EXPECT_EQ(h[p].nafta, 4 + p);
        EXPECT_EQ(h[p].uhel, 80 + p);
        EXPECT_EQ(h[p].sila, 150 + p);
        EXPECT_EQ(h[p].zbran, mega_nuke);
        EXPECT_EQ(h[p].barva, clFuchsia);
    }
}

TEST(RoundRules, ARoundResetsTheTanksAndKeepsWhatWasWon)
{
    PlayerState h[2];
    rozehrano(h);
    std::int32_t bonus = 412;
    priprav_kolo(h, bonus);
    EXPECT_EQ(bonus, 0);
    EXPECT_EQ(h[0].uhel, 45);
    EXPECT_EQ(h[1].uhel, 135);
    for (int p : {0, 1}) {
        EXPECT_EQ(h[p].sila, 70);
        EXPECT_EQ(h[p].zbran, zakladni_strela);
        EXPECT_EQ(h[p].energie, 200);
        EXPECT_EQ(h[p].nafta, 100);
        // Carried over from round to round.
        EXPECT_EQ(h[p].penize, 17 + p);
        EXPECT_EQ(h[p].stav, 6 + p);
        EXPECT_EQ(h[p].naboje, (std::array<std::int32_t, pocet_zbrani>{0, 1, 9, 2, 7}));
        EXPECT_EQ(h[p].barva, clFuchsia);
        // The ground places the tanks.
        EXPECT_EQ(h[p].x, 300 + p);
        EXPECT_EQ(h[p].y, 260 + p);
    }
}

TEST(RoundRules, TheFireButtonFollowsTheChosenKindsCount)
{
    struct Case {
        std::int32_t zbran;
        std::array<std::int32_t, pocet_zbrani> naboje;
        bool muze;
    } cases[] = {
        {zakladni_strela, {0, 0, 0, 0, 0}, true}, // unlimited
        {stredni_strela, {0, 1, 0, 0, 0}, true},
        {stredni_strela, {0, 0, 5, 5, 5}, false}, // others do not count
        {mini_nuke, {0, 5, 3, 0, 0}, false},
        {mega_nuke, {0, 0, 0, 0, 1}, true},
        // A negative count is not none; no such kind as 5 or -1 fires.
        {velka_strela, {0, 0, -1, 0, 0}, true},
        {5, {1, 1, 1, 1, 1}, false},
        {-1, {1, 1, 1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        PlayerState h;
        h.zbran = c.zbran;
        h.naboje = c.naboje;
        EXPECT_EQ(muze_strilet(h), c.muze) << "kind " << c.zbran;
    }
}
