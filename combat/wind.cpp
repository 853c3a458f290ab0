/*
 * Stores a freshly drawn wind in vitr, then hands its caption to the view.
 */
#include "combat/wind.h"
#include "game/battlefield_view.h"
#include "game/game_state.h"

void novy_vitr(BojistePohled& f)
{
    vitr = nahodny_vitr();
    f.nastav_vitr(popisek_vetru(vitr));
}
