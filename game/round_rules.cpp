/*
 * Writes the start values of a game and of a round straight into both PlayerState entries, and
 * checks the selected weapon against its ammunition.
 */
#include "game/round_rules.h"

void vybav_na_hru(PlayerState (&hraci)[2])
{
    for (PlayerState& h : hraci) {
        h.penize = 2500;
        h.naboje[stredni_strela] = 5;
        h.naboje[velka_strela] = 3;
        h.naboje[mini_nuke] = 0;
        h.naboje[mega_nuke] = 0;
        h.stav = 0;
    }
}

void priprav_kolo(PlayerState (&hraci)[2], std::int32_t& bonus_x)
{
    for (int p : {0, 1}) {
        PlayerState& h = hraci[p];
        h.uhel = p == 0 ? 45 : 135;
        h.sila = 70;
        h.zbran = zakladni_strela;
        h.energie = plna_energie;
        h.nafta = plna_nadrz;
    }
    bonus_x = 0;
}

bool muze_strilet(const PlayerState& h)
{
    const std::int32_t z = h.zbran;
    // Indices outside 1..pocet_zbrani-1 are refused before naboje is read with them.
    return z == zakladni_strela || (z > 0 && z < pocet_zbrani && h.naboje[z] != 0);
}
