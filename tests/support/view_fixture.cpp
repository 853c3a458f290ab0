/*
 * Runs the game's operations on a NahradniPohled in place of the window. The fields are laid
 * through the LaidField base, then panels set to match the field's game state. Driving goes
 * through the real click-to-direction rule. For the computer's turn, a hook on every logged call
 * takes two snapshots of player 2's panel and state. The hook captures at the first 1500 ms pause,
 * then keeps capturing at each message handling until the controls are switched off for the shot.
 */
#include "tests/support/view_fixture.h"

#include "movement/driving.h"
#include "movement/driving_rules.h"

void StandInViewTest::SetUp()
{
    LaidField::SetUp();
    lay_field();
}

void StandInViewTest::lay_driving_field()
{
    // The panels mirror the field's gauges: both players are full, but only player 1's battle
    // controls are switched on.
    driving_field();
    for (int p = 0; p < 2; ++p) {
        pohled->panel[p].energie = plna_energie;
        pohled->panel[p].nafta = plna_nadrz;
    }
    pohled->panel[0].ovladani = true;
    pohled->pal = pohled->obchod = true;
}

// Sets the game state and the panel together, so an operation that compares the two starts from
// matching values.
void StandInViewTest::natankuj(int p, int nafta)
{
    hrac[p].nafta = nafta;
    pohled->panel[p].nafta = nafta;
}

void StandInViewTest::jed(int X)
{
    // A zero direction means the click at X starts no drive, and then nothing is called.
    if (const int smer = smer_kliku(typ_hry, na_tahu, hrac[na_tahu], X))
        jizda_tanku(*pohled, smer, X);
}

void StandInViewTest::computer_to_move()
{
    // Each call makes a fresh view, so a new log and new panels are used for every row of a table.
    computer_field();
    pohled = std::make_unique<NahradniPohled>();
    po_vyberu = pred_vystrelem = Okamzik{};
    bool strili = false;
    // The lambda holds its own copy of strili, so each call of computer_to_move starts with it
    // false.
    pohled->pri_volani = [this, strili](const Volani& v) mutable {
        if (v.co == "pauza" && v.cisla.front() == 1500 && !po_vyberu.zachyceno)
            po_vyberu = zachyt();
        // The shot switches the controls off as it begins: the aim is fired as the last
        // message handling before that saw it.
        if (po_vyberu.zachyceno && v.co == "vypni_ovladani")
            strili = true;
        // This capture is overwritten at every message handling until the shot begins, so the last
        // one before vypni_ovladani is the one kept.
        if (po_vyberu.zachyceno && !strili && v.co == "zpracuj_zpravy")
            pred_vystrelem = zachyt();
    };
}

Okamzik StandInViewTest::zachyt() const
{
    // Only player 2's panel and state are captured, since player 2 is the one whose turn is being
    // looked at.
    const NahradniPohled::Panel& p = pohled->panel[1];
    return Okamzik{true,           hrac[1],        p.poloha_uhlu,     p.poloha_sily,
                   p.popisek_uhlu, p.popisek_sily, p.naboje_v_pohledu};
}
