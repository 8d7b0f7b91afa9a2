#pragma once
// The Arabic names of the cities the time-zone tables name, by zone, for the windows; the command line keeps
// the tables' Latin names.

#include <QString>
#include <QStringList>

namespace prayer {

// "القاهرة" for "Africa/Cairo"; empty for a zone without one.
QString arabicNameOfZone(QStringView zoneId);

// Every zone with an Arabic name.
QStringList zonesWithArabicNames();

}  // namespace prayer
