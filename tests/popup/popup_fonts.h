#pragma once
// The Windows font names of the settings, mapped to installed Arabic fonts as the program does at start.

#include <QFont>
#include <QStringList>

inline void mapWindowsFontsForTests()
{
    const QStringList arabic = {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Naskh Arabic"),
                                QStringLiteral("Amiri")};
    for (const char* name : {"MS Sans Serif", "Tahoma", "Times New Roman", "Arabic Transparent"})
        QFont::insertSubstitutions(QString::fromLatin1(name), arabic);
}
