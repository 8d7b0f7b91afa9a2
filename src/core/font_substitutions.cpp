/*
 * Filters two preference lists of Arabic-capable families down to those installed, one sans and
 * one serif, and registers each as QFont substitutes for a fixed set of Windows family names that
 * the system lacks.
 */
#include "core/font_substitutions.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <utility>

void installArabicFontSubstitutions()
{
    static bool installedOnce = false;
    if (std::exchange(installedOnce, true))
        return;
    const QStringList installed = QFontDatabase::families();
    // Matches case-insensitively and keeps the order of `wanted`, so the first installed
    // preference is tried first.
    auto available = [&](const QStringList& wanted) {
        QStringList found;
        for (const QString& family : wanted)
            if (installed.contains(family, Qt::CaseInsensitive))
                found << family;
        return found;
    };
    const QStringList sans = available({QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans Arabic"),
                                        QStringLiteral("Noto Naskh Arabic UI"), QStringLiteral("DejaVu Sans")});
    const QStringList serif = available(
        {QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic UI")});

    // A name that is installed keeps drawing itself: a present Tahoma gets no substitutes, while a
    // missing Segoe UI maps to the sans list.
    for (const char* name : {"MS Sans Serif", "Tahoma", "Arial", "Microsoft Sans Serif", "Segoe UI"})
        if (!installed.contains(QLatin1String(name), Qt::CaseInsensitive))
            QFont::insertSubstitutions(QLatin1String(name), sans);
    for (const char* name : {"Times New Roman", "Arabic Transparent", "Traditional Arabic", "Simplified Arabic"})
        if (!installed.contains(QLatin1String(name), Qt::CaseInsensitive))
            QFont::insertSubstitutions(QLatin1String(name), serif);
}
