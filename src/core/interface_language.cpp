#include "core/interface_language.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <atomic>

namespace interfacelanguage {

namespace {

std::atomic<Language> currentLanguage{Language::Arabic};

Language ofLocaleName(QStringView name)
{
    return name.startsWith(u"en") ? Language::English : Language::Arabic;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace

Language fromEnvironment(const std::function<QString(const char* name)>& variable)
{
    // LANGUAGE is a list of preferences ("en_GB:en"); the first one decides.
    const QString preferred = variable("LANGUAGE").section(u':', 0, 0);
    if (!preferred.isEmpty())
        return ofLocaleName(preferred);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = variable(name);
        if (!value.isEmpty())
            return ofLocaleName(value);
    }
    return Language::Arabic;
}

Language fromEnvironment()
{
    return fromEnvironment([](const char* name) { return qEnvironmentVariable(name); });
}

Language resolve(Choice choice, Language desktop)
{
    switch (choice) {
        case Choice::Arabic:
            return Language::Arabic;
        case Choice::English:
            return Language::English;
        case Choice::Desktop:
            break;
    }
    return desktop;
}

QString choiceName(Choice choice)
{
    switch (choice) {
        case Choice::Arabic:
            return QStringLiteral("arabic");
        case Choice::English:
            return QStringLiteral("english");
        case Choice::Desktop:
            break;
    }
    return QStringLiteral("desktop");
}

bool choiceFromName(QStringView name, Choice* choice)
{
    for (const Choice c : {Choice::Desktop, Choice::Arabic, Choice::English}) {
        if (name == choiceName(c)) {
            *choice = c;
            return true;
        }
    }
    return false;
}

Choice storedChoice(const QString& extrasPath)
{
    // Only a plain file: opening a FIFO left in its place would wait for a writer that never comes.
    QFile file(extrasPath);
    if (!QFileInfo(extrasPath).isFile() || !file.open(QIODevice::ReadOnly))
        return Choice::Desktop;
    const qint64 size = file.size();
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    if (!mapped)
        return Choice::Desktop;
    const QByteArrayView bytes(reinterpret_cast<const char*>(mapped), size);
    static constexpr QByteArrayView key("interface_language");
    // As extras.txt is read: blanks around the key and the value, the last good value stands.
    Choice found = Choice::Desktop;
    for (qsizetype at = bytes.indexOf(key); at >= 0; at = bytes.indexOf(key, at + key.size())) {
        qsizetype start = at;
        while (start > 0 && isBlank(bytes[start - 1]))
            --start;
        if (start > 0 && bytes[start - 1] != '\n')
            continue;
        qsizetype eq = at + key.size();
        while (eq < size && isBlank(bytes[eq]))
            ++eq;
        if (eq >= size || bytes[eq] != '=')
            continue;
        qsizetype end = eq + 1;
        while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const QString value = QString::fromLatin1(bytes.sliced(eq + 1, end - eq - 1)).trimmed();
        Choice c;
        if (choiceFromName(value, &c))
            found = c;
    }
    file.unmap(const_cast<uchar*>(mapped));
    return found;
}

Language current()
{
    return currentLanguage.load();
}

void setCurrent(Language language)
{
    currentLanguage = language;
}

}  // namespace interfacelanguage
