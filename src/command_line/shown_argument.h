#pragma once
// A value from the command line (or the environment) as an error line quotes it: the line stays one line and
// short, whatever the value holds.

#include <QString>
#include <QStringView>

namespace commandline {

// Longest stretch of a value an error line shows.
inline constexpr qsizetype kShownCharacters = 60;

// `value` with control, format and line-breaking characters replaced by '?' (a newline would end the line, an
// escape would drive the terminal, a direction override would reorder what follows), cut after kShownCharacters
// characters with "..." added.
QString shownArgument(QStringView value);
inline QString shownArgument(const QByteArray& value)
{
    return shownArgument(QString::fromUtf8(value));
}

}  // namespace commandline
