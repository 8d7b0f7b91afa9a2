/*
 * Reads and writes the main window's small settings records through the comma-separated record
 * reader and writer. option.txt holds one whole number, background.txt holds five texts followed
 * by two flags, and the windir record holds one quoted folder path. Reads and writes of
 * background.txt keep the same field order: the chained reads in readBackgroundSettings and the
 * list in backgroundFields.
 */
#include "core/settings_files.h"

#include "core/active_group.h"
#include "core/file_io.h"
#include "core/settings_record.h"
#include "core/value_of.h"

#include <QDir>
#include <algorithm>
#include <limits>
#include <optional>

int readActiveGroup(const QString& path)
{
    // The file is one short line; a damaged one is read no further than a record could reach.
    std::optional<QByteArray> bytes = fileio::readAll(path, 64 * 1024);
    if (!bytes)
        return activegroup::kFallback;
    // A text editor saving in UTF-8 may put its byte-order mark before the number.
    if (bytes->startsWith("\xEF\xBB\xBF"))
        bytes->remove(0, 3);
    SettingsRecordReader reader = SettingsRecordReader::fromBytes(*bytes);
    int group = 0;
    // The number must fit 16 bits and be a stored group; either failure gives the fallback group,
    // never 0.
    if (!reader.readWhole16(group) || !activegroup::isStoredGroup(group))
        return activegroup::kFallback;
    return group;
}

bool writeActiveGroup(const QString& path, int group, QString* error)
{
    return writeSettingsRecord(path, {SettingsField::ofNumber(group)}, error);
}

BackgroundSettings readBackgroundSettings(const QString& path)
{
    BackgroundSettings s;
    SettingsRecordReader r(path);
    // The && chain stops at the first read that fails, so later fields keep their empty or false
    // defaults; a file with three fields fills only Text5, Text4 and Text6.
    r.readText(s.Text5) && r.readText(s.Text4) && r.readText(s.Text6) && r.readText(s.Text1) && r.readText(s.Text2) &&
        r.readBoolean(s.Option1) && r.readBoolean(s.Option2);
    return s;
}

int BackgroundSettings::displaySeconds() const
{
    const double seconds = valueOf(Text2);
    // The cap keeps the seconds times 1000 within an int, so they can be counted as milliseconds;
    // negative values become 0, and 2.5 becomes 2.
    const double limit = std::numeric_limits<int>::max() / 1000;
    return int(roundHalfEven(std::clamp(seconds, 0.0, limit)));
}

std::optional<bool> BackgroundSettings::runsAtLogon() const
{
    const double v = valueOf(Text6);
    // Only exactly 1 and 0 map to a flag, so 2 or 0.5 gives none.
    if (v == 1)
        return true;
    if (v == 0)
        return false;
    return std::nullopt;
}

namespace {

QList<SettingsField> backgroundFields(const BackgroundSettings& s)
{
    return {SettingsField::ofText(s.Text5),     SettingsField::ofText(s.Text4), SettingsField::ofText(s.Text6),
            SettingsField::ofText(s.Text1),     SettingsField::ofText(s.Text2), SettingsField::ofBoolean(s.Option1),
            SettingsField::ofBoolean(s.Option2)};
}

}  // namespace

QByteArray formatBackgroundSettings(const BackgroundSettings& s)
{
    return formatSettingsRecord(backgroundFields(s));
}

bool writeBackgroundSettings(const QString& path, const BackgroundSettings& s, QString* error)
{
    return writeSettingsRecord(path, backgroundFields(s), error);
}

bool writeWindirRecord(const QString& appFolder)
{
    const QByteArray windir = qgetenv("windir");
    if (windir.isEmpty())
        return false;
    const QString path = QString::fromLocal8Bit(windir) + QStringLiteral("sc.txt");
    // The folder is one text field, so it is written in quotes, with native separators.
    return writeSettingsRecord(path, {SettingsField::ofText(QDir::toNativeSeparators(appFolder))});
}
