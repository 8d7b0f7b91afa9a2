#include "settings/count_spin_box.h"

#include <algorithm>
#include <limits>

CountSpinBox::CountSpinBox(const arabiccount::NounForms& noun, const QString& tail, QWidget* parent)
    : QSpinBox(parent), noun_(noun), tail_(tail)
{
}

QString CountSpinBox::textFromValue(int value) const
{
    return arabiccount::counted(value, noun_) + tail_;
}

int CountSpinBox::countIn(const QString& text) const
{
    qint64 n = -1;
    for (const QChar c : text) {
        if (c.category() != QChar::Number_DecimalDigit)
            continue;
        n = std::max<qint64>(n, 0) * 10 + c.digitValue();
        if (n > std::numeric_limits<int>::max())
            return -1;
    }
    if (n >= 0)
        return int(n);
    QString words = text.trimmed();
    if (!tail_.isEmpty() && words.endsWith(tail_.trimmed()))
        words = words.chopped(tail_.trimmed().size()).trimmed();
    if (words == QString::fromUtf16(noun_.one))
        return 1;
    if (words == QString::fromUtf16(noun_.two))
        return 2;
    return -1;
}

int CountSpinBox::valueFromText(const QString& text) const
{
    const int n = countIn(text);
    return n < 0 ? value() : n;
}

QValidator::State CountSpinBox::validate(QString& text, int&) const
{
    const int n = countIn(text);
    if (n >= minimum() && n <= maximum())
        return QValidator::Acceptable;
    // Room to type: a box being cleared, or a number on its way into the range.
    return n < 0 || n < minimum() ? QValidator::Intermediate : QValidator::Invalid;
}
