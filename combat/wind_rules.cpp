/*
 * Turns a wind value into the indicator's caption.
 */
#include "combat/wind_rules.h"

#include "game/game_state.h"

std::int32_t nahodny_vitr() { return nahoda(11) - 5; }

QString popisek_vetru(std::int32_t v)
{
    if (v == 0)
        return QStringLiteral("Bezv\u011Bt\u0159\u00ED");
    // The arrow count is the magnitude: -3 gives "<<<", 4 gives ">>>>".
    return QString(v < 0 ? -v : v, v < 0 ? QChar('<') : QChar('>'));
}
