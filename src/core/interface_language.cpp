/*
 * Keeps the run's interface language in an atomic that starts as Arabic, and turns environment
 * variables and the settings' choice words into a Language. fromEnvironment stops at the first
 * non-empty variable, and resolve lets an explicit choice stand over the desktop value.
 */
#include "core/interface_language.h"

#include <QtGlobal>
#include <atomic>

namespace interfacelanguage {

namespace {

std::atomic<Language> currentLanguage{Language::Arabic};

Language ofLocaleName(QStringView name)
{
    // Only a prefix test: "en_US.UTF-8" and "en" give English, while "C", "fr_FR" or "ar_SA" give
    // Arabic.
    return name.startsWith(u"en") ? Language::English : Language::Arabic;
}

}  // namespace

Language fromEnvironment(const std::function<QString(const char* name)>& variable)
{
    // LANGUAGE is a list of preferences ("en_GB:en"); the first one decides.
    const QString preferred = variable("LANGUAGE").section(u':', 0, 0);
    // An empty first entry, from an unset LANGUAGE or one such as ":en", falls through to the
    // locale variables.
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
    // Matching is exact and case-sensitive, so "Arabic" fails, and on failure `*choice` is left
    // untouched.
    for (const Choice c : {Choice::Desktop, Choice::Arabic, Choice::English}) {
        if (name == choiceName(c)) {
            *choice = c;
            return true;
        }
    }
    return false;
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
