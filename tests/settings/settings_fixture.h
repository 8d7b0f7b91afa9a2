#pragma once
// A settings dialog on a temporary data folder: numbered pictures of distinct colours in "bakg", the
// gallery list naming them, a recording main window, answered message boxes and a temporary autostart
// folder. The file and font dialogs are answered through their hooks and reset when the fixture goes.

#include "support/data_fixture.h"
#include "support/message_recorder.h"
#include "support/recording_main_window.h"

#include <QColor>
#include <QTemporaryDir>
#include <memory>

class Form3;

class SettingsFixture {
public:
    // `pictures` entries "الخلفية رقم    i" : "i.jpg" for i = 1..pictures, and num.txt = pictures.
    explicit SettingsFixture(int pictures = 5);
    ~SettingsFixture();

    static QColor pictureColour(int number);
    // Writes a flat picture of the colour in the given format ("JPG", "BMP", "PNG").
    static void writePicture(const QString& path, const QColor& colour, const char* format = "JPG");

    void write(const QString& relative, const QByteArray& bytes) const { data.write(relative, bytes); }
    QByteArray read(const QString& relative) const { return data.read(relative); }
    QString path(const QString& relative) const { return data.path(relative); }
    QStringList autostartEntries() const;

    std::unique_ptr<Form3> open();

    testsupport::DataFixture data{false};
    testsupport::RecordingMainWindow main{data.folder()};
    testsupport::MessageRecorder messages;

private:
    QTemporaryDir config_;
    QByteArray savedConfigHome_;
};

// The colour at the centre of a label's picture (the gallery preview), or an invalid colour.
QColor centreColour(const class QLabel* label);
bool closeColour(const QColor& a, const QColor& b, int tolerance = 12);
