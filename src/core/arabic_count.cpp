/*
 * Picks a counted noun's Arabic form from the number's last two digits; in English the translation
 * catalogue's plural rules choose instead.
 */
#include "core/arabic_count.h"

#include "core/interface_language.h"

#include <QCoreApplication>

namespace arabiccount {

QString counted(int n, const NounForms& noun)
{
    if (n == 1)
        return QString::fromUtf16(noun.one);
    if (n == 2)
        return QString::fromUtf16(noun.two);
    // Negatives count by their size: -5 and 105 both take the plural, while -1 still falls to the
    // singular.
    const int lastTwo = (n < 0 ? -n : n) % 100;
    const bool plural = lastTwo >= 3 && lastTwo <= 10;
    return QString::number(n) + u' ' + QString::fromUtf16(plural ? noun.plural : noun.single);
}

QString shown(int n, const NounForms& noun)
{
    if (!interfacelanguage::english())
        return counted(n, noun);
    return QCoreApplication::translate("ArabicCount", noun.translated, nullptr, n);
}

}  // namespace arabiccount
