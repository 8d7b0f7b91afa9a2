#pragma once
// A number with its counted noun, as Arabic says it: "دقيقة واحدة", "دقيقتان", "5 دقائق", "15 دقيقة".

#include <QString>
#include <QtGlobal>

namespace arabiccount {

// The forms a counted noun takes.
struct NounForms {
    const char16_t* one;     // for 1, said without the digit: "دقيقة واحدة"
    const char16_t* two;     // for 2, the dual, said without the digit: "دقيقتان"
    const char16_t* plural;  // after 3 to 10 (and 103 to 110, ...): "دقائق"
    const char16_t* single;  // after 0 and 11 and more: "دقيقة"
    const char* translated;  // the catalogue's source for the windows in another language, its count "%n"
};

inline constexpr NounForms kMinutes{u"دقيقة واحدة", u"دقيقتان", u"دقائق", u"دقيقة",
                                    QT_TRANSLATE_N_NOOP("ArabicCount", "%n دقيقة")};
inline constexpr NounForms kWords{u"كلمة واحدة", u"كلمتان", u"كلمات", u"كلمة",
                                  QT_TRANSLATE_N_NOOP("ArabicCount", "%n كلمة")};

// The count and its noun. The form follows the last two digits, as the language's plural rules do: 103 takes the
// plural like 3, 111 the singular like 11.
QString counted(int n, const NounForms& noun);

inline QString minutes(int n)
{
    return counted(n, kMinutes);
}

// The count as the windows show it: counted() in Arabic, the catalogue's words in English.
QString shown(int n, const NounForms& noun);
inline QString shownMinutes(int n)
{
    return shown(n, kMinutes);
}

}  // namespace arabiccount
