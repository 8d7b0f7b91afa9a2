#pragma once
// The settings dialog's tab of reminder options kept in extras.txt: waiting while the screen is taken by a
// full-screen window, staying away while the user is away, a display time that follows the text, and the occasions
// of the week and the Hijri year, each on or off (their minutes before Dhuhr or a prayer stay in extras.txt).

#include "core/extra_settings.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

class ReminderOptionsTab : public QWidget {
    Q_OBJECT
public:
    explicit ReminderOptionsTab(QWidget* parent = nullptr);

    // Shows the options; keys the tab doesn't show are kept for values().
    void load(const ExtraSettings& settings);
    ExtraSettings values() const;

private:
    void buildFullScreenFrame();
    void buildAwayFrame();
    void buildReadingFrame();
    void buildOccasionsFrame();
    void enableDependents();

    ExtraSettings loaded_;

    QGroupBox* fullScreenFrame_ = nullptr;
    QCheckBox* holdFullScreen_ = nullptr;
    QRadioButton* showOnceAfter_ = nullptr;
    QRadioButton* skipAfter_ = nullptr;

    QGroupBox* awayFrame_ = nullptr;
    QCheckBox* pauseAway_ = nullptr;
    QLabel* awayLabel_ = nullptr;
    QSpinBox* awayMinutes_ = nullptr;

    QGroupBox* readingFrame_ = nullptr;
    QCheckBox* followText_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QSpinBox* wordsPerMinute_ = nullptr;

    QGroupBox* occasionsFrame_ = nullptr;
    QCheckBox* occasionFriday_ = nullptr;
    QCheckBox* occasionFast_ = nullptr;
    QCheckBox* occasionDhulHijjah_ = nullptr;
    QCheckBox* occasionLastThird_ = nullptr;
    QCheckBox* occasionPrayerAlert_ = nullptr;
};
