#pragma once
// The wind indicator's caption and the roll live with the rules (combat/wind_rules.h).
#include "combat/wind_rules.h"

class BojistePohled;

// Rolls a new wind into vitr and writes lbl_vitr.
void novy_vitr(BojistePohled& f);
