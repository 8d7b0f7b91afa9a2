#include "info/info_texts.h"

#include "info/author_details.h"

#include "core/resources.h"

#include <QCoreApplication>
#include <QFile>

// The resources of a static library must be registered by hand, outside any namespace.
void initInfoResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(info);
        initCoreResources();  // the program's icon
        return true;
    }();
    Q_UNUSED(done);
}

namespace infotexts {

namespace {

QString resourceText(const QString& name)
{
    initInfoResources();
    QFile file(QStringLiteral(":/info/texts/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    // A text box shows the last line end as an empty line: the files end with one, the texts don't.
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

}  // namespace

QString fill(QString text, const QList<std::pair<QString, QString>>& values)
{
    for (const auto& [key, value] : values)
        text.replace(u'{' + key + u'}', value);
    return text;
}

// Each text has a file per language: the translation names the file to read.
QString instructions()
{
    //: The file of the instructions in this language (an _en file beside the Arabic one).
    return resourceText(QCoreApplication::translate("InfoTexts", "instructions.txt"));
}

QString support()
{
    //: The file of the support window's text in this language.
    return fill(resourceText(QCoreApplication::translate("InfoTexts", "support.txt")),
                {{QStringLiteral("site"), authordetails::siteCaption()}});
}

QString advertisementPost()
{
    //: The file of the forum post in this language.
    return fill(resourceText(QCoreApplication::translate("InfoTexts", "advertisement_post.txt")),
                {{QStringLiteral("pictures"), authordetails::postPictureHost()},
                 {QStringLiteral("download1"), authordetails::postDownloadHost1()},
                 {QStringLiteral("download2"), authordetails::postDownloadHost2()},
                 {QStringLiteral("download3"), authordetails::postDownloadHost3()},
                 {QStringLiteral("author"), authordetails::name()}});
}

}  // namespace infotexts
