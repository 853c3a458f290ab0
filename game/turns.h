#pragma once
// Rounds and turns, carried out on the battlefield through its view.
#include "game/round_rules.h"

class BojistePohled;

// Sets up a round and gives the turn to player zacina (0 or 1).
void nove_kolo(BojistePohled& f, int zacina);
// Hands the controls to the player na_tahu, if that player plays on this computer.
void zmena_tahu(BojistePohled& f);
// Tells a screen reader, with the fire button, the state of the battle: whose turn it is,
// both energies, the wind, where the mover's last shell came down and how far apart the
// tanks stand.
void popis_bojiste(BojistePohled& f);
// A shot begins: the eight battle controls of both players off (angle, power, weapon,
// shop, fire), and a screen reader hears who fires what.
void zakaz_ovladani(BojistePohled& f);
// Both money labels from the players' credits.
void ukaz_penize(BojistePohled& f);
