#pragma once
#include <QString>
#include <cstdint>

// A new wind, -5..5, each value as likely: one draw of nahoda(11).
std::int32_t nahodny_vitr();
// The wind indicator's text for a wind of -5..5: arrows the way it blows, as many as its
// strength, and the calm text for 0.
QString popisek_vetru(std::int32_t v);
