#pragma once
// The settings dialog's tab of the prayer times kept in extras.txt: the place (from the system's time zone, a city
// of the list, or latitude and longitude), the method, the Asr shadow, the quiet after each prayer, and today's six
// times for the choices shown, so that the user can check them against the mosque's. Places are named in Arabic,
// and when Makkah stands in for a zone that names no city, a line under the place says so. Today's Hijri date with
// its adjustment, and whether the Hijri day begins at Maghrib.

#include "core/extra_settings.h"
#include "prayer/prayer_choice.h"
#include "prayer/zone_places.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QSpinBox;

class PrayerTab : public QWidget {
    Q_OBJECT
public:
    // `directory` is where the cities come from; `systemZone` what "automatic" follows.
    explicit PrayerTab(const prayer::ZoneDirectory& directory = prayer::ZoneDirectory::load(),
                       const QByteArray& systemZone = prayer::systemZoneId(), QWidget* parent = nullptr);

    void load(const prayer::PrayerChoice& choice);
    prayer::PrayerChoice choice() const;
    // The six times shown, "HH:MM" each, Fajr first.
    QStringList shownTimes() const;
    // The day the times are shown for; today unless a test asks for another.
    void setDate(QDate date);

    // The Hijri date's options, kept in extras.txt beside the prayer choice.
    void loadHijri(int adjustDays, bool dayBeginsAtMaghrib);
    int hijriAdjustDays() const;
    bool hijriDayBeginsAtMaghrib() const;
    // The Hijri date shown, as the tray's tip shows it.
    QString shownHijriDate() const;

private:
    void buildPlace();
    void buildMethod();
    void buildQuiet();
    void buildTimes();
    void buildHijri();
    void showTimes();
    void showHijriDate();

    prayer::ZoneDirectory directory_;
    QByteArray systemZone_;
    QDate date_;
    bool loading_ = false;
    prayer::PrayerChoice loaded_;

    QRadioButton* automatic_ = nullptr;
    QRadioButton* city_ = nullptr;
    QRadioButton* coordinates_ = nullptr;
    QComboBox* cities_ = nullptr;
    QDoubleSpinBox* latitude_ = nullptr;
    QDoubleSpinBox* longitude_ = nullptr;
    QComboBox* method_ = nullptr;
    QComboBox* asr_ = nullptr;
    QCheckBox* quiet_ = nullptr;
    QSpinBox* quietMinutes_ = nullptr;
    QLabel* place_ = nullptr;
    QLabel* placeNote_ = nullptr;  // why Makkah stands in, when it does
    std::array<QLabel*, prayer::TimeCount> times_{};
    QLabel* hijriDate_ = nullptr;
    QComboBox* hijriAdjust_ = nullptr;
    QCheckBox* hijriFromMaghrib_ = nullptr;
};
