/*
 * Sets the gauge's value clamped into its range: 150 on 0..100 shows 100.
 */
#include "game/gauge.h"

void Gauge::setProgress(int v)
{
    setValue(v < minimum() ? minimum() : v > maximum() ? maximum() : v);
}
