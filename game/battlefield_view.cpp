/*
 * Keeps the newest battlefield pointer and reads a label's text as an int.
 */
#include "game/battlefield_view.h"

#include <cmath>
#include <limits>

BojistePohled* posledni_bojiste = nullptr;

int cele_cislo(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        return v;
    // Not a whole number: "12.7" gives 12, "1e20" clamps to int's max; text, NaN or infinity give
    // 0.
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return 0;
    if (d >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (d <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}
