#pragma once
// What a game and a round start with, and when a shot may be fired.
#include "game/game_state.h"

// Every game starts both players with 2500 credits, five medium and three big shells, no
// nukes and no points. Energy, fuel and aim wait for the round.
void vybav_na_hru(PlayerState (&hraci)[2]);

// A round starts both players with full energy and fuel, the basic shell, power 70 and the
// barrel at 45 degrees towards the other tank (player 1 45, player 2 135); no crate lies.
// Credits, points, shells and colours carry over; the tanks' places come with the ground.
void priprav_kolo(PlayerState (&hraci)[2], std::int32_t& bonus_x);

// The selected weapon can be fired: the basic shell always, another kind while any are
// left (decides whether btn_pal is enabled).
bool muze_strilet(const PlayerState& h);
