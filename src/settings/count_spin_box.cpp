/*
 * Shows counts as Arabic noun phrases and reads them back. textFromValue adds the noun form and
 * the tail to the number. countIn recovers a number from any text, and both validate and
 * valueFromText rest on it. The size hints widen the box by however much the widest phrase in the
 * range exceeds the two ends that QSpinBox measures.
 */
#include "settings/count_spin_box.h"

#include <QFontMetrics>

#include <algorithm>
#include <limits>

CountSpinBox::CountSpinBox(const arabiccount::NounForms& noun, const QString& tail, QWidget* parent)
    : QSpinBox(parent), noun_(noun), tail_(tail)
{
}

QString CountSpinBox::textFromValue(int value) const
{
    return arabiccount::shown(value, noun_) + tail_;
}

int CountSpinBox::countIn(const QString& text) const
{
    // Stays -1 until the first digit, so a text without digits falls through to the word forms.
    // Every digit in the text joins one number: "5 دقائق" gives 5, and "1 x 2" gives 12.
    qint64 n = -1;
    for (const QChar c : text) {
        if (c.category() != QChar::Number_DecimalDigit)
            continue;
        n = std::max<qint64>(n, 0) * 10 + c.digitValue();
        // qint64 lets a value past int's range be caught before the cast; such text counts as no
        // number.
        if (n > std::numeric_limits<int>::max())
            return -1;
    }
    if (n >= 0)
        return int(n);
    QString words = text.trimmed();
    if (!tail_.isEmpty() && words.endsWith(tail_.trimmed()))
        words = words.chopped(tail_.trimmed().size()).trimmed();
    // Without a digit, only the forms for one and two name a count.
    if (words == QString::fromUtf16(noun_.one))
        return 1;
    if (words == QString::fromUtf16(noun_.two))
        return 2;
    return -1;
}

int CountSpinBox::valueFromText(const QString& text) const
{
    const int n = countIn(text);
    // Text that names no count leaves the value as it is.
    return n < 0 ? value() : n;
}

QValidator::State CountSpinBox::validate(QString& text, int&) const
{
    const int n = countIn(text);
    // With a range of 1 to 60, "7" is Acceptable. An empty text and "0" are Intermediate, one
    // naming no count and one below the minimum, while "75" is Invalid.
    if (n >= minimum() && n <= maximum())
        return QValidator::Acceptable;
    // Room to type: a box being cleared, or a number on its way into the range.
    return n < 0 || n < minimum() ? QValidator::Intermediate : QValidator::Invalid;
}

int CountSpinBox::widthBeyondEnds() const
{
    const QFontMetrics metrics(font());
    const auto width = [&](int n) { return metrics.horizontalAdvance(textFromValue(n)); };
    const int ends = std::max(width(minimum()), width(maximum()));
    int widest = ends;
    for (int n : {1, 2})
        if (n >= minimum() && n <= maximum())
            widest = std::max(widest, width(n));
    // The plural with the most digits: the last number of the range that ends in 03 to 10.
    for (int n = maximum(); n >= minimum() && n > maximum() - 100; --n) {
        // With a maximum of 120 the loop walks down and stops at 110, whose n % 100 is 10.
        if (n % 100 >= 3 && n % 100 <= 10) {
            widest = std::max(widest, width(n));
            break;
        }
    }
    // The result is zero when one of the ends is already the widest text.
    return widest - ends;
}

QSize CountSpinBox::sizeHint() const
{
    return QSpinBox::sizeHint() + QSize(widthBeyondEnds(), 0);
}

QSize CountSpinBox::minimumSizeHint() const
{
    return QSpinBox::minimumSizeHint() + QSize(widthBeyondEnds(), 0);
}
