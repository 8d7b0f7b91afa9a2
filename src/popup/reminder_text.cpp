#include "popup/reminder_text.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace remindertext {

qsizetype pickIndex(double r, qsizetype n)
{
    if (n <= 0)
        return -1;
    const auto index = qsizetype(std::floor(r * double(n)));
    return std::clamp<qsizetype>(index, 0, n - 1);  // r × n may round up to n for r just below 1
}

QString pickEntry(const QStringList& entries, double r)
{
    const qsizetype index = pickIndex(r, entries.size());
    return index < 0 ? QString() : entries.at(index);
}

namespace {

bool fits(const QString& text, QFont font, qreal pointSize, const QSize& box)
{
    font.setPointSizeF(pointSize);
    const QFontMetrics metrics(font);
    // An unlimited height, so that the measured height says how much the text needs.
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), kLayoutFlags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

}  // namespace

qreal fittingPointSize(const QString& text, const QFont& font, const QSize& box)
{
    const qreal chosen = font.pointSizeF();
    if (chosen <= kSmallestPointSize || fits(text, font, chosen, box))
        return chosen;
    qreal size = std::ceil(chosen) - 1;
    for (; size > kSmallestPointSize; size -= 1) {
        if (fits(text, font, size, box))
            return size;
    }
    return kSmallestPointSize;
}

}  // namespace remindertext
