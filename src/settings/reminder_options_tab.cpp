/*
 * Builds the reminder-options tab as four group boxes stacked down the page, then shows defaults
 * by loading an empty ExtraSettings. load() copies a settings value into the controls and keeps it
 * whole; values() starts from that copy and writes back only what the tab shows, so keys it has no
 * control for pass through unchanged. Each master check box's toggled signal, and the end of
 * load(), run enableDependents(), which greys the controls that only matter while their box is
 * ticked.
 */
#include "settings/reminder_options_tab.h"

#include "controls/window_builder.h"
#include "settings/count_spin_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Places a titled group box at a rectangle given in twips, laid out in the same direction as the
// rest of the tab.
QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& title, const twips::Rect& place)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setLayoutDirection(build::direction());
    build::place(frame, place);
    return frame;
}

// A number with its counted noun after it, in the form the number calls for.
QSpinBox* makeCount(QWidget* parent, const char* name, int low, int high, const arabiccount::NounForms& noun,
                    const QString& tail, const twips::Rect& place)
{
    auto* box = new CountSpinBox(noun, tail, parent);
    box->setObjectName(QLatin1String(name));
    box->setLayoutDirection(build::direction());
    box->setAlignment(Qt::AlignCenter);
    // The range comes from the caller, so a later setValue() clamps a stored number outside it to
    // the nearer end, and values() then returns that clamped number rather than the stored one.
    box->setRange(low, high);
    build::placeFitting(box, place);
    // Wider towards its caption when its longest count needs it.
    if (const int needed = box->sizeHint().width(); needed > box->width()) {
        // This only ever grows the box. With the box placed 1440 twips wide, a wider size hint
        // sets the design rectangle to the hint's width and places it again in pixels. A narrower
        // hint leaves the box as placed.
        QRect design = build::designGeometry(box);
        design.setWidth(needed);
        build::placePixels(box, design);
    }
    return box;
}

}  // namespace

ReminderOptionsTab::ReminderOptionsTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reminderOptions"));
    setLayoutDirection(build::direction());
    buildFullScreenFrame();
    buildAwayFrame();
    buildReadingFrame();
    buildOccasionsFrame();
    // Defaults go through load() so that loaded_ holds a full ExtraSettings and the greying
    // matches the boxes before any toggle.
    load(ExtraSettings{});
}

void ReminderOptionsTab::buildFullScreenFrame()
{
    fullScreenFrame_ =
        makeFrame(this, "fullScreenFrame", tr("عند عرض فيلم أو عرض تقديمي بملء الشاشة"), {120, 90, 4515, 1320});
    holdFullScreen_ = build::choice<QCheckBox>(fullScreenFrame_, "holdFullScreen",
                                               tr("لا تعرض التذكير فوق نافذة بملء الشاشة"), {180, 300, 4155, 300});
    showOnceAfter_ = build::choice<QRadioButton>(fullScreenFrame_, "showOnceAfter",
                                                 tr("اعرض تذكيراً واحداً بعد انتهاء ملء الشاشة"), {180, 630, 3915, 300});
    skipAfter_ =
        build::choice<QRadioButton>(fullScreenFrame_, "skipAfter", tr("تخطَّ التذكير الفائت"), {180, 960, 3915, 300});
    // One slot serves every master box and refreshes all dependents each time.
    connect(holdFullScreen_, &QCheckBox::toggled, this, &ReminderOptionsTab::enableDependents);
}

void ReminderOptionsTab::buildAwayFrame()
{
    awayFrame_ = makeFrame(this, "awayFrame", tr("عند الابتعاد عن الجهاز"), {120, 1470, 4515, 1080});
    pauseAway_ = build::choice<QCheckBox>(awayFrame_, "pauseAway", tr("لا تعرض التذكير في غيابي أو إذا أُقفلت الشاشة"),
                                          {180, 300, 4155, 300});
    awayLabel_ = build::fittedLabel(awayFrame_, "awayLabel", tr("أعدّني غائباً بعد :"), {2280, 675, 2055, 300});
    awayMinutes_ = makeCount(awayFrame_, "awayMinutes", ExtraSettings::kMinAwayMinutes, ExtraSettings::kMaxAwayMinutes,
                             arabiccount::kMinutes, {}, {780, 660, 1440, 330});
    awayLabel_->setBuddy(awayMinutes_);
    connect(pauseAway_, &QCheckBox::toggled, this, &ReminderOptionsTab::enableDependents);
}

void ReminderOptionsTab::buildReadingFrame()
{
    readingFrame_ = makeFrame(this, "readingFrame", tr("مدة بقاء شاشة التذكير"), {120, 2700, 4515, 1080});
    followText_ = build::choice<QCheckBox>(readingFrame_, "followText",
                                           tr("أطِل مدة البقاء بقدر ما يحتاجه النص للقراءة"), {180, 300, 4155, 300});
    speedLabel_ = build::fittedLabel(readingFrame_, "speedLabel", tr("سرعة القراءة :"), {2280, 675, 2055, 300});
    wordsPerMinute_ =
        makeCount(readingFrame_, "wordsPerMinute", ExtraSettings::kMinWordsPerMinute, ExtraSettings::kMaxWordsPerMinute,
                  arabiccount::kWords, tr(" في الدقيقة"), {180, 660, 2040, 330});
    speedLabel_->setBuddy(wordsPerMinute_);
    connect(followText_, &QCheckBox::toggled, this, &ReminderOptionsTab::enableDependents);
}

void ReminderOptionsTab::buildOccasionsFrame()
{
    occasionsFrame_ = makeFrame(this, "occasionsFrame", tr("التذكير بالمناسبات"), {120, 3870, 4515, 1020});
    const auto box = [this](const char* name, const QString& caption, const twips::Rect& place) {
        return build::choice<QCheckBox>(occasionsFrame_, name, caption, place);
    };
    // Three on the first row, two on the second, from the right as the tab reads.
    occasionFriday_ = box("occasionFriday", tr("يوم الجمعة"), {3035, 300, 1300, 300});
    occasionFast_ = box("occasionFast", tr("صيام الغد"), {1685, 300, 1300, 300});
    occasionDhulHijjah_ = box("occasionDhulHijjah", tr("عشر ذي الحجة"), {180, 300, 1455, 300});
    occasionLastThird_ = box("occasionLastThird", tr("ثلث الليل الأخير"), {2280, 630, 2055, 300});
    occasionPrayerAlert_ = box("occasionPrayerAlert", tr("دخول وقت الصلاة"), {180, 630, 2055, 300});
}

void ReminderOptionsTab::load(const ExtraSettings& settings)
{
    loaded_ = settings;
    holdFullScreen_->setChecked(settings.holdWhileFullScreen);
    // Any value but Skip shows as ShowOnce, and both buttons are set so that the pair matches the
    // stored choice.
    const bool skip = settings.afterFullScreen == ExtraSettings::AfterFullScreen::Skip;
    skipAfter_->setChecked(skip);
    showOnceAfter_->setChecked(!skip);
    pauseAway_->setChecked(settings.pauseWhileAway);
    awayMinutes_->setValue(settings.awayMinutes);
    followText_->setChecked(settings.displayFollowsText);
    wordsPerMinute_->setValue(settings.readingWordsPerMinute);
    occasionFriday_->setChecked(settings.occasions.friday);
    occasionFast_->setChecked(settings.occasions.fastTomorrow);
    occasionDhulHijjah_->setChecked(settings.occasions.dhulHijjahTen);
    occasionLastThird_->setChecked(settings.occasions.lastThirdOfNight);
    occasionPrayerAlert_->setChecked(settings.occasions.prayerAlert);
    // This call is needed even though each master box is connected: setChecked() emits toggled
    // only on a change. A box loaded with the state it already had, such as the unticked default
    // in the constructor, would otherwise leave its dependents' enabled state stale.
    enableDependents();
}

ExtraSettings ReminderOptionsTab::values() const
{
    // Starting from the loaded copy keeps the keys the tab has no control for exactly as loaded.
    ExtraSettings s = loaded_;
    s.holdWhileFullScreen = holdFullScreen_->isChecked();
    s.afterFullScreen =
        skipAfter_->isChecked() ? ExtraSettings::AfterFullScreen::Skip : ExtraSettings::AfterFullScreen::ShowOnce;
    s.pauseWhileAway = pauseAway_->isChecked();
    // Greyed controls are still read: a disabled spin box keeps its value, so unticking and
    // ticking a box again brings back the previous number.
    s.awayMinutes = awayMinutes_->value();
    s.displayFollowsText = followText_->isChecked();
    s.readingWordsPerMinute = wordsPerMinute_->value();
    s.occasions.friday = occasionFriday_->isChecked();
    s.occasions.fastTomorrow = occasionFast_->isChecked();
    s.occasions.dhulHijjahTen = occasionDhulHijjah_->isChecked();
    s.occasions.lastThirdOfNight = occasionLastThird_->isChecked();
    s.occasions.prayerAlert = occasionPrayerAlert_->isChecked();
    return s;
}

// A choice that only matters with its box ticked is greyed while the box is clear.
void ReminderOptionsTab::enableDependents()
{
    // Nothing is unticked or reset here; only the enabled state follows the master box.
    showOnceAfter_->setEnabled(holdFullScreen_->isChecked());
    skipAfter_->setEnabled(holdFullScreen_->isChecked());
    awayLabel_->setEnabled(pauseAway_->isChecked());
    awayMinutes_->setEnabled(pauseAway_->isChecked());
    speedLabel_->setEnabled(followText_->isChecked());
    wordsPerMinute_->setEnabled(followText_->isChecked());
}
