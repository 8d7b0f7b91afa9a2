/*
 * Maps each calculation method to its parameters, its command-line name and its translated display
 * name, and maps a name or a country code back to a method. parametersOf starts from the defaults
 * of MethodParameters, and each case overrides only what differs. The name lookups walk
 * allMethods, so a method left out of that array can never be found by name or listed.
 */
#include "prayer_method.h"

#include <QCoreApplication>

namespace prayer {

MethodParameters parametersOf(Method method)
{
    // The angles are the authorities' own. The minute adjustments are the usual published ones: Dhuhr a
    // minute after the sun's transit so that it has surely passed the meridian, and the offsets Dubai and the
    // Turkish approximation add for the height of the horizon and the sun's disc.
    MethodParameters p;
    // A case that sets no adjustment keeps the all-zero array, as Kuwait and Qatar do. A case that
    // sets no rounding rounds to the nearest minute; only Singapore rounds up.
    switch (method) {
        case Method::MuslimWorldLeague:
            p.fajrAngle = 18;
            p.ishaAngle = 17;
            p.adjustmentMinutes[Dhuhr] = 1;
            break;
        // An Isha angle of 0 goes with a fixed interval here. Isha is 90 minutes after Maghrib,
        // and 120 minutes during Ramadan.
        case Method::UmmAlQura:
            p.fajrAngle = 18.5;
            p.ishaAngle = 0;
            p.ishaMinutes = 90;
            p.ishaMinutesInRamadan = 120;
            break;
        case Method::Egyptian:
            p.fajrAngle = 19.5;
            p.ishaAngle = 17.5;
            p.adjustmentMinutes[Dhuhr] = 1;
            break;
        case Method::Karachi:
            p.fajrAngle = 18;
            p.ishaAngle = 18;
            p.adjustmentMinutes[Dhuhr] = 1;
            break;
        case Method::NorthAmerica:
            p.fajrAngle = 15;
            p.ishaAngle = 15;
            p.adjustmentMinutes[Dhuhr] = 1;
            break;
        case Method::Dubai:
            p.fajrAngle = 18.2;
            p.ishaAngle = 18.2;
            // The array follows TimeIndex order: Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha. Here
            // sunrise comes 3 minutes earlier, and Dhuhr, Asr and Maghrib come 3 minutes later.
            p.adjustmentMinutes = {0, -3, 3, 3, 3, 0};
            break;
        case Method::Kuwait:
            p.fajrAngle = 18;
            p.ishaAngle = 17.5;
            break;
        case Method::Qatar:
            p.fajrAngle = 18;
            p.ishaAngle = 0;
            p.ishaMinutes = 90;
            break;
        case Method::Singapore:
            p.fajrAngle = 20;
            p.ishaAngle = 18;
            p.adjustmentMinutes[Dhuhr] = 1;
            p.rounding = Rounding::Up;
            break;
        case Method::Turkey:
            p.fajrAngle = 18;
            p.ishaAngle = 17;
            // The same order gives sunrise 7 minutes earlier, Dhuhr 5, Asr 4 and Maghrib 7 minutes
            // later. Fajr and Isha are left as computed.
            p.adjustmentMinutes = {0, -7, 5, 4, 7, 0};
            break;
    }
    // A value outside the enum matches no case and gets the plain defaults.
    return p;
}

QString commandNameOf(Method method)
{
    // These strings are what methodFromCommandName matches and methodCommandNames lists, so
    // renaming one changes the accepted command line.
    switch (method) {
        case Method::MuslimWorldLeague:
            return QStringLiteral("mwl");
        case Method::UmmAlQura:
            return QStringLiteral("umm-al-qura");
        case Method::Egyptian:
            return QStringLiteral("egyptian");
        case Method::Karachi:
            return QStringLiteral("karachi");
        case Method::NorthAmerica:
            return QStringLiteral("isna");
        case Method::Dubai:
            return QStringLiteral("dubai");
        case Method::Kuwait:
            return QStringLiteral("kuwait");
        case Method::Qatar:
            return QStringLiteral("qatar");
        case Method::Singapore:
            return QStringLiteral("singapore");
        case Method::Turkey:
            return QStringLiteral("turkey");
    }
    // This is reached only for a value outside the enum, which gets an empty name.
    return {};
}

QString displayNameOf(Method method)
{
    // The texts go through the "PrayerMethod" translation context. Editing the source text breaks
    // its link to existing translations.
    switch (method) {
        case Method::MuslimWorldLeague:
            return QCoreApplication::translate("PrayerMethod", "رابطة العالم الإسلامي");
        case Method::UmmAlQura:
            return QCoreApplication::translate("PrayerMethod", "أم القرى، مكة المكرمة");
        case Method::Egyptian:
            return QCoreApplication::translate("PrayerMethod", "الهيئة المصرية العامة للمساحة");
        case Method::Karachi:
            return QCoreApplication::translate("PrayerMethod", "جامعة العلوم الإسلامية، كراتشي");
        case Method::NorthAmerica:
            return QCoreApplication::translate("PrayerMethod", "الجمعية الإسلامية لأمريكا الشمالية");
        case Method::Dubai:
            return QCoreApplication::translate("PrayerMethod", "دبي");
        case Method::Kuwait:
            return QCoreApplication::translate("PrayerMethod", "الكويت");
        case Method::Qatar:
            return QCoreApplication::translate("PrayerMethod", "قطر");
        case Method::Singapore:
            return QCoreApplication::translate("PrayerMethod", "سنغافورة");
        case Method::Turkey:
            return QCoreApplication::translate("PrayerMethod", "رئاسة الشؤون الدينية التركية");
    }
    // This is reached only for a value outside the enum.
    return {};
}

std::optional<Method> methodFromCommandName(const QString& name)
{
    // The match ignores case, so "MWL" and "Mwl" both give MuslimWorldLeague. Any name that
    // matches no method gives nullopt.
    for (Method method : allMethods) {
        if (commandNameOf(method).compare(name, Qt::CaseInsensitive) == 0)
            return method;
    }
    return std::nullopt;
}

// The names come in allMethods order, with "mwl" first.
QStringList methodCommandNames()
{
    QStringList names;
    for (Method method : allMethods)
        names << commandNameOf(method);
    return names;
}

Method defaultMethodForCountry(const QString& countryCode)
{
    // The code is upper-cased first, so "sa" and "SA" both give UmmAlQura.
    const QString code = countryCode.toUpper();
    if (code == u"SA")
        return Method::UmmAlQura;
    if (code == u"EG")
        return Method::Egyptian;
    if (code == u"PK")
        return Method::Karachi;
    if (code == u"US" || code == u"CA")
        return Method::NorthAmerica;
    if (code == u"SG" || code == u"MY" || code == u"ID")
        return Method::Singapore;
    if (code == u"TR")
        return Method::Turkey;
    if (code == u"AE")
        return Method::Dubai;
    if (code == u"KW")
        return Method::Kuwait;
    if (code == u"QA")
        return Method::Qatar;
    // Empty, unknown or lower-case-variant codes not listed above all fall through to here.
    return Method::MuslimWorldLeague;
}

}  // namespace prayer
