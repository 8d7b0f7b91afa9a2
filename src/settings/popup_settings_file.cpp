/*
 * Reads and writes the popup's settings record, with the fourteen fields in one fixed order shared
 * by readFrom and popupSettingsFields. A file path and a byte buffer both feed the same reader,
 * and writing goes through writeSettingsRecord with the field list.
 */
#include "settings/popup_settings_file.h"

namespace {

PopupSettings readFrom(SettingsRecordReader& r, int* fieldsRead)
{
    // The && chain stops at the first field that can't be read, leaving the later fields at their
    // defaults. This order must match popupSettingsFields, or a written record would read back
    // into the wrong fields.
    PopupSettings s;
    (void)(r.readReal(s.runAtLogon) && r.readReal(s.appearStep) && r.readReal(s.disappearStep) &&
           r.readText(s.fontSize) && r.readText(s.bold) && r.readBoolean(s.italic) && r.readText(s.pictureFile) &&
           r.readWhole16(s.pictureIndex) && r.readWhole32(s.textColour) && r.readBoolean(s.right) &&
           r.readBoolean(s.bottom) && r.readWhole16(s.sound) && r.readWhole16(s.frame) && r.readWhole32(s.frameColour));
    // The count comes from the reader, so it includes the fields read before a failure.
    if (fieldsRead)
        *fieldsRead = r.fieldsRead();
    return s;
}

}  // namespace

PopupSettings readPopupSettings(const QString& path, int* fieldsRead)
{
    SettingsRecordReader reader(path);
    return readFrom(reader, fieldsRead);
}

PopupSettings parsePopupSettings(const QByteArray& bytes, int* fieldsRead)
{
    SettingsRecordReader reader = SettingsRecordReader::fromBytes(bytes);
    return readFrom(reader, fieldsRead);
}

QList<SettingsField> popupSettingsFields(const PopupSettings& s)
{
    return {SettingsField::ofNumber(s.runAtLogon),
            SettingsField::ofNumber(s.appearStep),
            SettingsField::ofNumber(s.disappearStep),
            SettingsField::ofText(s.fontSize),
            SettingsField::ofText(s.bold),
            SettingsField::ofBoolean(s.italic),
            SettingsField::ofText(s.pictureFile),
            SettingsField::ofNumber(s.pictureIndex),
            SettingsField::ofNumber(s.textColour),
            SettingsField::ofBoolean(s.right),
            SettingsField::ofBoolean(s.bottom),
            SettingsField::ofNumber(s.sound),
            SettingsField::ofNumber(s.frame),
            SettingsField::ofNumber(s.frameColour)};
}

bool writePopupSettings(const QString& path, const PopupSettings& s, QString* error)
{
    return writeSettingsRecord(path, popupSettingsFields(s), error);
}
