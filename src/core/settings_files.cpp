#include "core/settings_files.h"

#include "core/settings_record.h"

#include <QDir>

std::optional<int> readActiveGroup(const QString& path)
{
    SettingsRecordReader reader(path);
    int group = 0;
    if (!reader.readWhole16(group))
        return std::nullopt;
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
    r.readText(s.Text5) && r.readText(s.Text4) && r.readText(s.Text6) && r.readText(s.Text1) && r.readText(s.Text2) &&
        r.readBoolean(s.Option1) && r.readBoolean(s.Option2);
    return s;
}

bool writeBackgroundSettings(const QString& path, const BackgroundSettings& s, QString* error)
{
    return writeSettingsRecord(
        path,
        {SettingsField::ofText(s.Text5), SettingsField::ofText(s.Text4), SettingsField::ofText(s.Text6),
         SettingsField::ofText(s.Text1), SettingsField::ofText(s.Text2), SettingsField::ofBoolean(s.Option1),
         SettingsField::ofBoolean(s.Option2)},
        error);
}

bool writeWindirRecord(const QString& appFolder)
{
    const QByteArray windir = qgetenv("windir");
    if (windir.isEmpty())
        return false;
    const QString path = QString::fromLocal8Bit(windir) + QStringLiteral("sc.txt");
    return writeSettingsRecord(path, {SettingsField::ofText(QDir::toNativeSeparators(appFolder))});
}
