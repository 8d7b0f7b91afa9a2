/*
 * Builds the pieces of an XDG autostart desktop entry: the folder, the file path for a value name,
 * a check that a name stays one plain file name inside that folder, and the entry's text, whose
 * Exec line quotes the program path.
 */
#include "startup/autostart_entry.h"

#include <QDir>
#include <QFileInfo>

namespace autostart {

QString folder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset, empty or relative XDG_CONFIG_HOME falls back to ~/.config.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/autostart");
}

QString entryPath(const QString& valueName)
{
    return folder() + u'/' + valueName + QStringLiteral(".desktop");
}

bool isUsableName(const QString& valueName)
{
    return !valueName.isEmpty() && valueName != u'.' && valueName != QLatin1String("..") && !valueName.contains(u'/') &&
           !valueName.contains(u'\\') && !valueName.contains(u'\n') && !valueName.contains(u'\r') &&
           !valueName.contains(QChar(0));
}

QString quoteExecArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument needs quotes, so it is written as "".
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument)
        needsQuotes = needsQuotes || reserved.contains(c);

    QString quoted;
    if (needsQuotes) {
        quoted += u'"';
        for (const QChar c : argument) {
            // Inside the double quotes, each of these four characters gets a backslash before it.
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                quoted += u'\\';
            quoted += c;
        }
        quoted += u'"';
    } else {
        quoted = argument;
    }
    // Percent signs are doubled whether the argument was quoted or left bare.
    quoted.replace(u'%', QStringLiteral("%%"));

    // The string escapes of the file come on top of the quoting: a backslash is written as two.
    QString escaped;
    // For example, a\b holds a backslash, so it is quoted to "a\\b". The file escape then doubles
    // each backslash, giving "a\\\\b".
    for (const QChar c : quoted) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return escaped;
}

QString entryText(const QString& program)
{
    QString name = QFileInfo(program).completeBaseName();
    // Line breaks in the name become spaces, so the Name line stays one line.
    name.replace(u'\n', u' ').replace(u'\r', u' ');
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=%1\n"
               "Exec=%2\n"
               "Terminal=false\n"
               "X-GNOME-Autostart-enabled=true\n")
        .arg(name, quoteExecArgument(program));
}

}  // namespace autostart
