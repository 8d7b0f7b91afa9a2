#include "controls/standard_words.h"

#include <QLibraryInfo>
#include <QLocale>
#include <cstring>

StandardWords::StandardWords(QString catalogueFolder, QObject* parent)
    : QTranslator(parent), catalogueFolder_(std::move(catalogueFolder))
{
}

const QTranslator& StandardWords::catalogue() const
{
    std::call_once(openOnce_, [this] {
        const QString folder =
            catalogueFolder_.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : catalogueFolder_;
        // Without the catalogue Qt's words stay English; the program's own words are unaffected.
        (void)qtArabic_.load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"), folder);
        opened_ = true;
    });
    return qtArabic_;
}

QString StandardWords::translate(const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    // The program's own texts are written in Arabic, Qt's in English: a source with any byte beyond ASCII is the
    // program's and stays as it is, without opening the catalogue for it.
    if (!sourceText)
        return {};
    for (const char* c = sourceText; *c; ++c) {
        if (static_cast<unsigned char>(*c) >= 0x80)
            return {};
    }
    if (std::strcmp(sourceText, "Cancel") == 0)
        return QStringLiteral("إلغاء");
    if (std::strcmp(sourceText, "&Cancel") == 0)
        return QStringLiteral("&إلغاء");
    return catalogue().translate(context, sourceText, disambiguation, n);
}
