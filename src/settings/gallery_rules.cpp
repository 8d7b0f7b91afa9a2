/*
 * Holds the background gallery's window-free helpers: picture numbers from the folder and a
 * counter, default display names, checks on display names and file names, the selection after a
 * delete, and the dialog filter. Only highestPictureNumber reads the disk; the rest work on their
 * arguments and on stored-text and translation helpers.
 */
#include "settings/gallery_rules.h"

#include "core/stored_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace galleryrules {

int highestPictureNumber(const QString& folder)
{
    // Leading zeros are skipped and at most nine digits are kept, so the captured number always
    // fits in an int. "007.JPG" gives 7, while a name of ten nonzero-led digits does not match.
    static const QRegularExpression numbered(QStringLiteral("^0*(\\d{1,9})\\.jpg$"),
                                             QRegularExpression::CaseInsensitiveOption);
    int highest = 0;
    // Hidden files count too, so a hidden picture's number is never taken again.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const auto match = numbered.match(name);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    return highest;
}

int defaultNameNumber(int counter, int highestPresent)
{
    // A counter of 4 with 9.jpg present shows 9, and the picture then added takes 10. Negative
    // inputs fall to 0.
    return std::max({counter, highestPresent, 0});
}

int newPictureNumber(int counter, int highestPresent)
{
    // A counter of 4 with highest 9 gives 10, a counter of 12 with highest 9 gives 12, and a
    // counter of 0 in an empty folder gives 1.
    return std::max({counter, highestPresent + 1, 1});
}

QString defaultDisplayName(int number)
{
    return QStringLiteral("الخلفية رقم ") + QStringLiteral("   ") + QString::number(number);
}

int freeNameNumber(int from, const QStringList& names)
{
    int number = from;
    // At kMaxPictureNumber the loop stops and returns that number whether or not its name is
    // taken.
    while (number < kMaxPictureNumber && names.contains(defaultDisplayName(number)))
        ++number;
    return number;
}

QString pictureFileName(int number)
{
    return QString::number(number) + QStringLiteral(".jpg");
}

NameProblem checkDisplayName(const QString& name, const QStringList& existing)
{
    // The checks run in this order and the first that fails is reported, so a blank name reports
    // Unstorable before any other problem.
    if (name.trimmed().isEmpty() || name.contains(u':'))
        return NameProblem::Unstorable;
    if (storedtext::cutByListReader(name))
        return NameProblem::CutByReader;
    if (!storedtext::fitsCodePage(name))
        return NameProblem::NotInCodePage;
    // The comparison is case-sensitive, so a name that differs from an item only in letter case
    // passes.
    if (existing.contains(name, Qt::CaseSensitive))
        return NameProblem::Duplicate;
    return NameProblem::None;
}

QString messageFor(NameProblem problem)
{
    const QString name = QCoreApplication::translate("GalleryRules", "الاسم");
    switch (problem) {
        case NameProblem::CutByReader:
            return storedtext::cutByListReaderMessage(name);
        case NameProblem::NotInCodePage:
            return storedtext::notInCodePageMessage(name);
        case NameProblem::Unstorable:
            return QCoreApplication::translate("GalleryRules",
                                               "عفواً لا يصلح هذا الاسم: لا يمكن أن يكون فارغاً أو أن يحتوي على "
                                               "النقطتين \":\" ...يرجى اختيار اسم آخر");
        // None and Duplicate give an empty text.
        default:
            return {};
    }
}

bool isPlainPictureName(const QString& fileName)
{
    return !fileName.trimmed().isEmpty() && !fileName.contains(u'/') && !fileName.contains(u'\\') &&
           !fileName.contains(QLatin1String("..")) && !fileName.contains(u':') && !fileName.contains(QChar(0));
}

int selectionAfterDelete(int removed, int countAfter)
{
    // Deleting the last of five items (removed 4, countAfter 4) selects 3. Deleting the only item
    // gives -1, meaning no selection.
    if (removed >= 0 && removed < countAfter)
        return removed;
    return countAfter - 1;
}

QString toDialogFilter(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(u'|');
    QStringList filters;
    // Parts are read in pairs, and a trailing description without patterns is dropped.
    // "Pictures|*.jpg;*.Png" gives "Pictures (*.jpg *.JPG *.png *.PNG)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts.at(i + 1).split(u';', Qt::SkipEmptyParts)) {
            for (const QString& variant : {pattern.toLower(), pattern.toUpper()}) {
                if (!patterns.contains(variant))
                    patterns << variant;
            }
        }
        filters << parts.at(i) + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace galleryrules
