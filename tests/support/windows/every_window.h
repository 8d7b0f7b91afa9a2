#pragma once
// Every window of the program, built for a test: the one table of the tests that go through them all (the texts in
// either language, the names a screen reader finds), so that a new window is added here, once.

#include "support/data_fixture.h"
#include "support/recording_main_window.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace testsupport {

// What a window is built on: a data folder whose extras.txt has the quiet after prayers off, and a stand-in main
// window.
struct WindowGround {
    WindowGround();
    DataFixture data;
    RecordingMainWindow main{data.folder()};
};

// Builds a window, not yet shown; the caller owns it.
using WindowMaker = std::function<QWidget*(WindowGround&)>;

struct NamedWindow {
    QString name;  // the row's name, and the window's key in the Arabic texts kept for it
    WindowMaker make;
};

QList<NamedWindow> everyWindow();
// The maker of the window of that name in the table above; a test that takes some of them picks them so.
WindowMaker windowNamed(const QString& name);

// A "make" column and a row for each window, named as above, but those left out.
void addWindowRows(const QStringList& leftOut = {});

}  // namespace testsupport

Q_DECLARE_METATYPE(testsupport::WindowMaker)
