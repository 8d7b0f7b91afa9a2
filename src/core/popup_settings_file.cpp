/*
 * Reads the popup settings record in two steps: first into a fixed array of raw fields, then each
 * field into its typed member. Typed settings are also turned back into a field list for writing.
 * On the way in, a path or bytes goes through StoredPopupSettings::readFrom to
 * PopupSettings::from, where TypedTaker applies one converter per field and counts the ones that
 * succeed. On the way out, popupSettingsFields feeds writeSettingsRecord. Both directions use
 * PopupField's enumerators as array indices, so the position of a field in the file is fixed by
 * the enum.
 */
#include "core/popup_settings_file.h"

#include <functional>

namespace {

// Puts stored fields into typed targets one by one: a field that is missing or that its target can't hold
// leaves that target alone and the others are still taken.
class TypedTaker {
public:
    explicit TypedTaker(const StoredPopupSettings& stored) : stored_(stored) {}

    template <class T, class Convert>
    void take(PopupField field, T& out, Convert convert)
    {
        // A field at or past the count read keeps its target's default. With 8 fields read,
        // PictureIndex (7) is taken and TextColour (8) is not.
        if (int(field) >= stored_.fieldsRead())
            return;
        // The converter's result is tested before it is dereferenced, so an empty result leaves
        // the target unchanged and is not counted.
        const auto value = std::invoke(convert, stored_[field]);
        if (!value)
            return;
        out = *value;
        ++taken_;
    }
    int taken() const { return taken_; }

private:
    const StoredPopupSettings& stored_;
    int taken_ = 0;
};

}  // namespace

StoredPopupSettings StoredPopupSettings::read(const QString& path)
{
    SettingsRecordReader reader(path);
    StoredPopupSettings s;
    s.readFrom(reader);
    return s;
}

StoredPopupSettings StoredPopupSettings::parse(const QByteArray& bytes)
{
    SettingsRecordReader reader = SettingsRecordReader::fromBytes(bytes);
    StoredPopupSettings s;
    s.readFrom(reader);
    return s;
}

void StoredPopupSettings::readFrom(SettingsRecordReader& reader)
{
    for (SettingsField& field : fields_) {
        // Reading stops at the first field the reader can't give. Later fields stay
        // default-constructed, and fieldsRead_ takes the reader's own count.
        if (!reader.readField(field))
            break;
    }
    fieldsRead_ = reader.fieldsRead();
}

PopupSettings PopupSettings::from(const StoredPopupSettings& stored, int* fieldsTaken)
{
    using F = PopupField;
    using SF = SettingsField;
    // Text fields are wrapped in an engaged optional, so they always convert: a text field that
    // was read is always counted as taken.
    const auto asText = [](const SF& f) { return std::optional<QString>(f.toText()); };
    PopupSettings s;
    TypedTaker t(stored);
    t.take(F::RunAtLogon, s.runAtLogon, &SF::toNumber);
    t.take(F::AppearStep, s.appearStep, &SF::toNumber);
    t.take(F::DisappearStep, s.disappearStep, &SF::toNumber);
    t.take(F::FontSize, s.fontSize, asText);
    t.take(F::Bold, s.bold, asText);
    t.take(F::Italic, s.italic, &SF::toBoolean);
    t.take(F::PictureFile, s.pictureFile, asText);
    t.take(F::PictureIndex, s.pictureIndex, &SF::toWhole16);
    t.take(F::TextColour, s.textColour, &SF::toWhole32);
    t.take(F::Right, s.right, &SF::toBoolean);
    t.take(F::Bottom, s.bottom, &SF::toBoolean);
    t.take(F::Sound, s.sound, &SF::toWhole16);
    t.take(F::Frame, s.frame, &SF::toWhole16);
    t.take(F::FrameColour, s.frameColour, &SF::toWhole32);
    // Counts only the fields that were both read and converted. This can be lower than
    // stored.fieldsRead() when a conversion fails.
    if (fieldsTaken)
        *fieldsTaken = t.taken();
    return s;
}

PopupSettings readPopupSettings(const QString& path, int* fieldsRead)
{
    return PopupSettings::from(StoredPopupSettings::read(path), fieldsRead);
}

PopupSettings parsePopupSettings(const QByteArray& bytes, int* fieldsRead)
{
    return PopupSettings::from(StoredPopupSettings::parse(bytes), fieldsRead);
}

QList<SettingsField> popupSettingsFields(const PopupSettings& s)
{
    using F = PopupField;
    // Indexed by PopupField, so each set call lands at the field's position in the file whatever
    // order the calls come in.
    std::array<SettingsField, kPopupFieldCount> fields;
    auto set = [&fields](F field, const SettingsField& value) { fields[std::size_t(field)] = value; };
    set(F::RunAtLogon, SettingsField::ofNumber(s.runAtLogon));
    set(F::AppearStep, SettingsField::ofNumber(s.appearStep));
    set(F::DisappearStep, SettingsField::ofNumber(s.disappearStep));
    set(F::FontSize, SettingsField::ofText(s.fontSize));
    set(F::Bold, SettingsField::ofText(s.bold));
    set(F::Italic, SettingsField::ofBoolean(s.italic));
    set(F::PictureFile, SettingsField::ofText(s.pictureFile));
    set(F::PictureIndex, SettingsField::ofNumber(s.pictureIndex));
    set(F::TextColour, SettingsField::ofNumber(s.textColour));
    set(F::Right, SettingsField::ofBoolean(s.right));
    set(F::Bottom, SettingsField::ofBoolean(s.bottom));
    set(F::Sound, SettingsField::ofNumber(s.sound));
    set(F::Frame, SettingsField::ofNumber(s.frame));
    set(F::FrameColour, SettingsField::ofNumber(s.frameColour));
    return QList<SettingsField>(fields.begin(), fields.end());
}

bool writePopupSettings(const QString& path, const PopupSettings& s, QString* error)
{
    return writeSettingsRecord(path, popupSettingsFields(s), error);
}
