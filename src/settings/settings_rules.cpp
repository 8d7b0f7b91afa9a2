/*
 * Rules of the settings dialog that need no window, each a plain function of its arguments:
 * corners and their marker place, speeds and the steps stored for them, font presets, the font
 * name kept after the font dialog, the blink swap, and the font size as text.
 */
#include "settings/settings_rules.h"

#include "core/settings_record.h"
#include "core/value_of.h"

namespace settingsrules {

Corner cornerFromSides(bool right, bool bottom)
{
    if (right)
        return bottom ? Corner::BottomRight : Corner::TopRight;
    return bottom ? Corner::BottomLeft : Corner::TopLeft;
}

bool isRight(Corner c)
{
    return c == Corner::TopRight || c == Corner::BottomRight;
}
bool isBottom(Corner c)
{
    return c == Corner::BottomRight || c == Corner::BottomLeft;
}

QPoint cornerMarkerPlace(bool right, bool bottom)
{
    return QPoint(right ? 1560 : 60, bottom ? 900 : 50);
}

QStringList speedItems()
{
    QStringList items;
    for (int speed = 10; speed <= 100; speed += 10)
        items << QString::number(speed);
    return items;
}

QString speedTextForStep(double step)
{
    if (!std::isfinite(step) || std::fabs(step) > 1e15)
        return {};
    // Step 101 rounds to 101 and gives "50". Step 100.5 rounds half to even, to 100, and also
    // gives "50". A non-finite step, or one beyond 1e15 either way, gives empty text.
    return QString::number(roundHalfEven(step) / 2);
}

double stepForSpeedText(const QString& text)
{
    if (text.isEmpty())
        return 100;
    // The text "30" stores 60, and speedTextForStep(60) gives "30" back.
    return valueOf(text) * 2;
}

FontPreset fontPreset(const QString& fontName)
{
    if (fontName == QLatin1String("Tahoma"))
        return {13, true};
    if (fontName == QLatin1String("MS Sans Serif"))
        return {14, true};
    return {14, false};
}

QStringList preferredFonts()
{
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"), QStringLiteral("Times New Roman")};
}

QString fontNameAfterDialog(const QString& storedName, const QString& offeredFamily, const QString& chosenFamily)
{
    // The stored name survives only when one is stored and the chosen family matches the offered
    // one, in either case of letters. Otherwise the chosen family is kept.
    if (!storedName.isEmpty() && chosenFamily.compare(offeredFamily, Qt::CaseInsensitive) == 0)
        return storedName;
    return chosenFamily;
}

colour::Bgr blink(colour::Bgr value, colour::Bgr a, colour::Bgr b)
{
    if (value == a)
        return b;
    if (value == b)
        return a;
    return value;
}

QString fontSizeText(double pointSize)
{
    return formatSettingsNumber(pointSize);
}

bool parseFontSize(const QString& text, double& size)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // Accepts numbers above 0 up to 1638, after trimming spaces: " 13.5 " gives 13.5. "0", "abc"
    // and "2000" return false and leave size as it was.
    if (!ok || !std::isfinite(v) || v <= 0 || v > 1638)
        return false;
    size = v;
    return true;
}

}  // namespace settingsrules
