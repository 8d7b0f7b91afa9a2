#pragma once
// Which language the windows speak: Arabic, as they were written, or English from the shipped catalogue. The
// user's choice in the settings (extras.txt's interface_language) stands over the desktop's language; the desktop's
// is English for an English locale, and Arabic for any other, so that nothing changes for those who read Arabic.

#include <QString>
#include <functional>

namespace interfacelanguage {

enum class Language { Arabic, English };
enum class Choice { Desktop, Arabic, English };

// The desktop's language from its variables, as gettext looks at them: the first entry of LANGUAGE, else the
// first set of LC_ALL, LC_MESSAGES and LANG. `variable` gives a variable's value (empty when unset).
Language fromEnvironment(const std::function<QString(const char* name)>& variable);
Language fromEnvironment();

Language resolve(Choice choice, Language desktop);

// The choice as extras.txt writes it ("desktop", "arabic", "english"), and back (null for any other word).
QString choiceName(Choice choice);
bool choiceFromName(QStringView name, Choice* choice);

// The language the windows were built in for this run: Arabic until the program sets it at start.
Language current();
void setCurrent(Language language);
inline bool english()
{
    return current() == Language::English;
}

}  // namespace interfacelanguage
