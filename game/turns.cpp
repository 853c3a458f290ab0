#include "game/turns.h"

#include "battlefield/drawing.h"
#include "battlefield/terrain.h"
#include "combat/wind.h"
#include "game/battle_speech.h"
#include "game/battlefield_view.h"
#include "game/platform.h"

namespace {

// The shot of this turn that has been announced: the fire button's handler and the
// flight both start it, and it is heard once.
QString ohlaseny_vystrel;

std::array<QString, 2> jmena(const BojistePohled& f) { return {f.jmeno(0), f.jmeno(1)}; }

QString tah_slovy(const BojistePohled& f)
{
    const int p = na_tahu == 0 ? 0 : 1;
    return text_tahu(jmena(f), p, hrac, vitr, posledni_dopad[p]);
}

} // namespace

void zakaz_ovladani(BojistePohled& f)
{
    // Its shell is off the field until it comes down somewhere.
    const int p = na_tahu == 0 ? 0 : 1;
    const QString vystrel = text_vystrelu(jmena(f)[p], p, hrac[p]);
    f.vypni_ovladani();
    if (ohlaseny_vystrel != vystrel) {
        ohlaseny_vystrel = vystrel;
        f.ohlas(vystrel);
    }
    posledni_dopad[p] = Dopad{Dopad::Kde::mimo, 0};
}

void popis_bojiste(BojistePohled& f)
{
    // A screen reader hears it with the fire button as that gets the focus.
    f.popis_tahu(tah_slovy(f));
}

void ukaz_penize(BojistePohled& f)
{
    for (int p : {0, 1})
        f.nastav_penize(p, hrac[p].penize);
}

void nove_kolo(BojistePohled& f, int zacina)
{
    if (zvuk)
        platform::play_sound("data/start.wav");
    platform::random_source().seed(static_cast<std::uint32_t>(platform::clock().seconds()));
    novy_vitr(f);
    ukaz_penize(f);

    priprav_kolo(hrac, bonus_x);
    // Only a round end gives points, and it says how the round ended.
    if (hrac[0].stav + hrac[1].stav > 0)
        f.ohlas(text_konce_kola(jmena(f), zacina, hrac));
    posledni_dopad = {};

    // A bar that really moves runs its handler, which sets the same values again (and
    // redraws the tank where it stood on the old landscape; the new one covers that).
    for (int p : {0, 1}) {
        f.nastav_polohu_uhlu(p, 45);
        f.nastav_polohu_sily(p, 70);
    }

    for (int p : {0, 1}) {
        f.vyber_zbran(p, zakladni_strela);
        f.ukaz_naboje(p, zakladni_strela);
        f.nastav_energii(p, hrac[p].energie);
        f.nastav_naftu(p, hrac[p].nafta);
        for (int k = stredni_strela; k < pocet_zbrani; ++k)
            f.nastav_naboje(p, k, hrac[p].naboje[k]);
    }

    vytvor_krajinu();
    kresli_krajinu(f.platno());
    kresli_tank(f.platno(), 0, 0);
    kresli_tank(f.platno(), 1, 0);

    na_tahu = zacina;
    zmena_tahu(f);
    f.obnov_okno();
}

namespace {

void predej_ovladani(BojistePohled& f, int p)
{
    // The tank flashes blue for a moment to show whose turn it is.
    kresli_tank(f.platno(), p, clBlue);
    f.ukaz();
    f.pauza(100);
    kresli_tank(f.platno(), p, 0);
    f.ukaz();

    f.povol_ovladani(p, muze_strilet(hrac[p]));
    probiha_akce = false;
}

} // namespace

void zmena_tahu(BojistePohled& f)
{
    // The fire button tells the new turn as it gets the focus; a turn that leaves the focus
    // where it was (the computer's, or one with no shells for the chosen weapon) is
    // announced.
    const QString tah = tah_slovy(f);
    f.popis_tahu(tah);
    ohlaseny_vystrel.clear();
    f.vypni_ovladani();

    // A window asked to close gives no one the turn: it closes as soon as the running
    // action ends, and nothing may start in between. Its shot is over all the same.
    if (f.zavira_se())
        probiha_akce = false;
    else if (na_tahu == 0 && typ_hry != sit_klient)
        predej_ovladani(f, 0);
    else if (na_tahu == 1 && (typ_hry == dva_hraci || typ_hry == sit_klient))
        predej_ovladani(f, 1);
    // Otherwise the computer or the other computer moves: nothing is handed over here.
    if (!f.pal_ma_fokus())
        f.ohlas(tah);
}
