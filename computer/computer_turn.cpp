/*
 * Plays player 1's turn against the computer in a fixed order: maybe drive to the crate, maybe buy
 * energy, maybe flee, choose and buy a weapon, set the angle, find the power, then fire and roll a
 * new wind. Every step reads or writes the shared hrac[1], vitr, bonus_x and vysky, so a later
 * step sees what an earlier one changed. The pauses between steps handle pending window messages
 * so each move can be seen.
 */
#include "computer/computer_turn.h"

#include "battlefield/drawing.h"
#include "combat/flight.h"
#include "combat/wind.h"
#include "computer/power_search.h"
#include "computer/purchases.h"
#include "computer/turn_rules.h"
#include "game/battlefield_view.h"
#include "game/game_state.h"
#include "movement/driving.h"

namespace {

// Waits, then lets the window handle its pending messages so the last change is drawn.
void oddech(BojistePohled& f, int ms)
{
    f.pauza(ms);
    f.zpracuj_zpravy();
}

void jed_pro_bednu(BojistePohled& f)
{
    const CestaProBednu c = cesta_pro_bednu(hrac[1], bonus_x);
    if (!c.jet)
        return;
    // With n = 1, kupuj_naftu's nahoda(1) == 0 always holds, so loads keep coming until credits or
    // the cap stop them; fleeing uses n = 2, a coin per extra load.
    if (c.natankovat)
        pocitac_kupuje_naftu(f, 1);
    jizda_tanku(f, c.smer, bonus_x);
}

void kup_energii(BojistePohled& f)
{
    if (kupuje_energii(hrac[1], obtiznost))
        pocitac_kupuje_energii(f);
}

void ujed_kdyz_trpi(BojistePohled& f)
{
    if (!ujizdi(hrac[1], obtiznost))
        return;
    if (tankuje_na_utek(hrac[1]))
        pocitac_kupuje_naftu(f, 2);
    // Empty when fuel is under 19; the tank then stays put.
    if (const std::optional<Jizda> j = kam_ujet(hrac[1]))
        jizda_tanku(f, j->smer, j->cil);
}

void vyber_zbran(BojistePohled& f)
{
    PlayerState& ja = hrac[1];
    const VolbaZbrane v = volba_zbrane(ja, obtiznost);
    // Each purchase below selects its own kind in the box, so the final choice is selected only
    // after them.
    f.vyber_zbran(1, zakladni_strela);
    for (int k = stredni_strela; k < pocet_zbrani; ++k)
        if (v.koupit[k])
            pocitac_kupuje_strelu(f, k);
    f.vyber_zbran(1, v.zbran);
    ja.zbran = v.zbran;
    f.ukaz_naboje(1, ja.zbran);
}

void nastav_uhel(BojistePohled& f)
{
    PlayerState& ja = hrac[1];
    // The tank is drawn in the sky colour before the angle changes and redrawn after, so no old
    // barrel is left behind.
    kresli_tank(f.platno(), 1, barva_nebe);
    const std::int32_t P = poloha_uhlu(vitr);
    ja.uhel = 90 + P;
    kresli_tank(f.platno(), 1, 0);
    // Only a real change of position runs scr_uhel2Change, which mirrors the angle to
    // 180 - P; an unchanged position leaves 90 + P to be aimed and fired.
    f.nastav_polohu_uhlu(1, P);
    f.nastav_popisek_uhlu(1, f.poloha_uhlu(1));
}

void zamer(BojistePohled& f)
{
    PlayerState& ja = hrac[1];
    ja.sila = hledej_silu(hrac, vitr, vysky).sila;
    // A power at or above nejvetsi_sila replaces both power and angle with the fallback aim.
    if (ja.sila >= nejvetsi_sila) {
        kresli_tank(f.platno(), 1, barva_nebe);
        const Namireni n = nahradni_namireni();
        ja.sila = n.sila;
        ja.uhel = n.uhel;
        kresli_tank(f.platno(), 1, 0);
    }
    // The difficulty's error is applied last, to the searched and fallback power alike.
    ja.sila = pokazena_sila(ja.sila, obtiznost);
}

} // namespace

void tah_pocitace(BojistePohled& f)
{
    jed_pro_bednu(f);
    oddech(f, 500);
    kup_energii(f);
    oddech(f, 500);
    ujed_kdyz_trpi(f);
    vyber_zbran(f);
    oddech(f, 1500);
    nastav_uhel(f);
    zamer(f);

    PlayerState& ja = hrac[1];
    // The power bar and its label show the final power before the shot; the message pass lets them
    // repaint.
    f.nastav_polohu_sily(1, ja.sila);
    f.nastav_popisek_sily(1, ja.sila);
    f.zpracuj_zpravy();
    let_strely(f);
    novy_vitr(f);
}
