#pragma once
// A temporary portable install for a test: an application folder with a copy of the delivered data
// folder "qorvel" in it, removed when the fixture goes.

#include "core/data_folder.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace testsupport {

// extras.txt with the quiet after prayers off, and the occasions of the week and the Hijri year that are on by
// default off too. A test that is not about them writes it, so that its reminders never wait on the prayer times
// of the machine's zone and clock, nor give way to a Friday's or a fast's reminder on the day it runs; the tests of
// the quiet and of the occasions give a place and a clock of their own.
inline constexpr char kQuietOffExtras[] =
    "quiet_after_prayer=0\r\noccasion_friday=0\r\noccasion_fast_tomorrow=0\r\noccasion_dhul_hijjah_ten=0\r\n";

class DataFixture {
public:
    // `withDeliveredData` copies data/qorvel; otherwise the data folder starts empty.
    explicit DataFixture(bool withDeliveredData = true);

    const DataFolder& folder() const { return folder_; }
    QString path(const QString& relative) const { return folder_.file(relative); }

    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;
    void remove(const QString& relative) const;

private:
    QTemporaryDir dir_;
    DataFolder folder_;
};

}  // namespace testsupport
