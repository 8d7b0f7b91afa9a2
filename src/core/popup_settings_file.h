#pragma once
// sc.txt: the reminder popup's display settings, fourteen fields in one settings record. The settings
// dialog writes them and reads them back typed; the popup reads them as they come and converts what it uses.

#include "core/settings_record.h"

#include <QString>
#include <array>
#include <cstdint>

// The fields in the order the file holds them, with the type each is written as.
enum class PopupField {
    RunAtLogon,     // real: 1 run at logon, 0 not
    AppearStep,     // real: twips the popup grows per tick, the appearing speed x 2
    DisappearStep,  // real: twips it shrinks per tick, the disappearing speed x 2
    FontSize,       // text: points ("14")
    Bold,           // text: "1" or "0"; bold unless "0"
    Italic,         // Boolean
    PictureFile,    // text: file name inside "bakg"
    PictureIndex,   // whole, 16-bit: index in the background list, -1 for none
    TextColour,     // whole, 32-bit: 0x00BBGGRR
    Right,          // Boolean: right edge of the screen (else left)
    Bottom,         // Boolean: bottom edge (else top)
    Sound,          // whole, 16-bit: 1 alert sound
    Frame,          // whole, 16-bit: 1 frame around the background
    FrameColour,    // whole, 32-bit: 0x00BBGGRR
};
inline constexpr int kPopupFieldCount = 14;

// The fields as read, before any is put into a typed target: a field past the end of the data is Empty.
class StoredPopupSettings {
public:
    // A missing or unreadable file reads no field.
    static StoredPopupSettings read(const QString& path);
    static StoredPopupSettings parse(const QByteArray& bytes);

    // 0 for a missing file, kPopupFieldCount for a whole record.
    int fieldsRead() const { return fieldsRead_; }
    bool complete() const { return fieldsRead_ == kPopupFieldCount; }
    const SettingsField& operator[](PopupField field) const { return fields_[std::size_t(field)]; }

private:
    void readFrom(SettingsRecordReader& reader);

    std::array<SettingsField, kPopupFieldCount> fields_{};
    int fieldsRead_ = 0;
};

// The fields in their written types.
struct PopupSettings {
    double runAtLogon = 0;
    double appearStep = 0;
    double disappearStep = 0;
    QString fontSize;
    QString bold;
    bool italic = false;
    QString pictureFile;
    int pictureIndex = 0;
    qint32 textColour = 0;
    bool right = false;
    bool bottom = false;
    int sound = 0;
    int frame = 0;
    qint32 frameColour = 0;

    // Takes each field into its type; one that is missing or that its type can't hold keeps its default above,
    // and the others are taken all the same. `fieldsTaken` (when given) tells how many were taken.
    static PopupSettings from(const StoredPopupSettings& stored, int* fieldsTaken = nullptr);

    bool operator==(const PopupSettings&) const = default;
};

// Reads the typed record; `fieldsRead` tells how many fields were taken (0 for a missing file, 14 for a
// whole, sound record).
PopupSettings readPopupSettings(const QString& path, int* fieldsRead = nullptr);
PopupSettings parsePopupSettings(const QByteArray& bytes, int* fieldsRead = nullptr);

QList<SettingsField> popupSettingsFields(const PopupSettings& s);
// Replaces the file atomically; on failure the old file stays and `error` says why.
bool writePopupSettings(const QString& path, const PopupSettings& s, QString* error = nullptr);
