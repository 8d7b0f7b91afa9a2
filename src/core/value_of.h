#pragma once
// "The value of" a text: the decimal number it begins with ("." as the decimal point), 0 when none.

#include <QString>
#include <cmath>

double valueOf(const QString& text);

// Rounds to a whole number, halves to the even neighbour, as every whole-number conversion here does.
inline long long roundHalfEven(double v)
{
    return std::llrint(v);
}
