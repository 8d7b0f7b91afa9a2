#include "controls/standard_words.h"

#include <cstring>

QString StandardWords::translate(const char*, const char* sourceText, const char*, int) const
{
    if (!sourceText)
        return {};
    if (std::strcmp(sourceText, "Cancel") == 0)
        return QStringLiteral("إلغاء");
    if (std::strcmp(sourceText, "&Cancel") == 0)
        return QStringLiteral("&إلغاء");
    return {};
}
