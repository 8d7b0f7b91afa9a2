#pragma once
// sc.txt: the fourteen typed fields of the reminder popup's display settings, read and written as one
// settings record.

#include "core/settings_record.h"

#include <QString>
#include <cstdint>

struct PopupSettings {
    double runAtLogon = 0;     // 1: run at logon, 0: not
    double appearStep = 0;     // twips the popup grows per tick: the appearing speed x 2
    double disappearStep = 0;  // twips it shrinks per tick: the disappearing speed x 2
    QString fontSize;          // points, as text ("14")
    QString bold;              // "1" or "0"; bold unless "0"
    bool italic = false;
    QString pictureFile;     // file name inside "bakg"
    int pictureIndex = 0;    // index in the background list, -1 for none
    qint32 textColour = 0;   // 0x00BBGGRR
    bool right = false;      // right edge of the screen (else left)
    bool bottom = false;     // bottom edge (else top)
    int sound = 0;           // 1: alert sound
    int frame = 0;           // 1: frame around the background
    qint32 frameColour = 0;  // 0x00BBGGRR

    bool operator==(const PopupSettings&) const = default;
};

// Fills the fields in order until one can't be read; the rest keep their defaults above. `fieldsRead`
// (when given) tells how many were read: 0 for a missing file, 14 for a whole record.
PopupSettings readPopupSettings(const QString& path, int* fieldsRead = nullptr);
PopupSettings parsePopupSettings(const QByteArray& bytes, int* fieldsRead = nullptr);

QList<SettingsField> popupSettingsFields(const PopupSettings& s);
// Replaces the file atomically; on failure the old file stays and `error` says why.
bool writePopupSettings(const QString& path, const PopupSettings& s, QString* error = nullptr);
