/*
 * Sets up a temporary environment for the settings dialog tests. The constructor points
 * XDG_CONFIG_HOME at a private folder and seeds the recording main window. It also writes one flat
 * picture per number into bakg, plus the gallery list and the counter file. The destructor clears
 * the file and font dialog hooks and restores the environment variable. open() builds a Form3 on
 * the data folder and that window.
 */
#include "settings_fixture.h"

#include "controls/file_dialog.h"
#include "controls/font_dialog.h"
#include "core/list_file.h"
#include "settings/settings_dialog.h"

#include <QDir>
#include <QImage>
#include <QLabel>

SettingsFixture::SettingsFixture(int pictures)
{
    // Saved first so the destructor can put the caller's value back; autostartEntries then reads
    // the autostart folder under config_.
    savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    main.text4 = QStringLiteral("Tahoma");
    main.text2 = QStringLiteral("15");
    main.longTimer = true;  // so that the dialog's switching it off shows

    QStringList names;
    QStringList files;
    for (int i = 1; i <= pictures; ++i) {
        writePicture(path(QStringLiteral("bakg/%1.jpg").arg(i)), pictureColour(i));
        names << QStringLiteral("الخلفية رقم    %1").arg(i);
        files << QStringLiteral("%1.jpg").arg(i);
    }
    listfile::writePairs(path(QStringLiteral("bakgr.txt")), names, files);
    // Holds the picture count and a CRLF, e.g. "5\r\n" for the default of five.
    write(QStringLiteral("bakg/num.txt"), QByteArray::number(pictures) + "\r\n");
}

SettingsFixture::~SettingsFixture()
{
    FileDialogs::setHook({});
    FontDialogs::setHook({});
    qputenv("XDG_CONFIG_HOME", savedConfigHome_);
}

QColor SettingsFixture::pictureColour(int number)
{
    // Hue steps of 47 degrees give neighbouring numbers distinct colours, e.g. 1 gives hue 47 and
    // 8 gives 376 % 360 = 16.
    return QColor::fromHsv((number * 47) % 360, 230, 220);
}

void SettingsFixture::writePicture(const QString& path, const QColor& colour, const char* format)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, format, 100);
}

QStringList SettingsFixture::autostartEntries() const
{
    return QDir(config_.path() + QStringLiteral("/autostart")).entryList(QDir::Files);
}

std::unique_ptr<Form3> SettingsFixture::open()
{
    return std::make_unique<Form3>(data.folder(), &main);
}

QColor centreColour(const QLabel* label)
{
    const QPixmap picture = label->pixmap();
    if (picture.isNull())
        return {};
    const QImage image = picture.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool closeColour(const QColor& a, const QColor& b, int tolerance)
{
    // An invalid colour on either side never matches; otherwise each RGB channel may differ by at
    // most tolerance.
    return a.isValid() && b.isValid() && std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance && std::abs(a.blue() - b.blue()) <= tolerance;
}
