#pragma once
// Stored colours printed as their hexadecimal numbers when a comparison of them fails.

#include "controls/colour.h"

#include <QByteArray>

namespace colour {

inline char* toString(Bgr c)
{
    const QByteArray text = "0x" + QByteArray::number(c.value(), 16).toUpper().rightJustified(8, '0');
    return qstrdup(text.constData());
}

}  // namespace colour
