#include "settings/reminder_options_tab.h"

#include "controls/twips.h"
#include "settings/tool_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace {

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& title, const QRect& r)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setLayoutDirection(Qt::RightToLeft);
    frame->setGeometry(twips::rect(r.x(), r.y(), r.width(), r.height()));
    return frame;
}

template <class Box>
Box* makeChoice(QWidget* parent, const char* name, const QString& text, const QRect& r)
{
    auto* box = new Box(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setLayoutDirection(Qt::RightToLeft);
    toolwindow::place(box, r);
    return box;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& r)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setLayoutDirection(Qt::RightToLeft);
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    toolwindow::place(label, r);
    return label;
}

// A number with its unit after it, as the main window's boxes read.
QSpinBox* makeNumber(QWidget* parent, const char* name, int low, int high, const QString& unit, const QRect& r)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setLayoutDirection(Qt::RightToLeft);
    box->setAlignment(Qt::AlignCenter);
    box->setRange(low, high);
    box->setSuffix(QStringLiteral(" ") + unit);
    toolwindow::place(box, r);
    return box;
}

}  // namespace

ReminderOptionsTab::ReminderOptionsTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reminderOptions"));
    setLayoutDirection(Qt::RightToLeft);
    buildFullScreenFrame();
    buildAwayFrame();
    buildReadingFrame();
    load(ExtraSettings{});
}

void ReminderOptionsTab::buildFullScreenFrame()
{
    fullScreenFrame_ = makeFrame(this, "fullScreenFrame", QStringLiteral("عند عرض فيلم أو عرض تقديمي بملء الشاشة"),
                                 QRect(120, 120, 4515, 1530));
    holdFullScreen_ =
        makeChoice<QCheckBox>(fullScreenFrame_, "holdFullScreen",
                              QStringLiteral("لا تعرض التذكير فوق نافذة بملء الشاشة"), QRect(180, 330, 4155, 300));
    showOnceAfter_ =
        makeChoice<QRadioButton>(fullScreenFrame_, "showOnceAfter",
                                 QStringLiteral("اعرض تذكيراً واحداً بعد انتهاء ملء الشاشة"), QRect(180, 720, 3915, 300));
    skipAfter_ = makeChoice<QRadioButton>(fullScreenFrame_, "skipAfter", QStringLiteral("تخطَّ التذكير الفائت"),
                                          QRect(180, 1080, 3915, 300));
    connect(holdFullScreen_, &QCheckBox::toggled, this, &ReminderOptionsTab::enableDependents);
}

void ReminderOptionsTab::buildAwayFrame()
{
    awayFrame_ = makeFrame(this, "awayFrame", QStringLiteral("عند الابتعاد عن الجهاز"), QRect(120, 1800, 4515, 1230));
    pauseAway_ =
        makeChoice<QCheckBox>(awayFrame_, "pauseAway", QStringLiteral("لا تعرض التذكير في غيابي أو إذا أُقفلت الشاشة"),
                              QRect(180, 330, 4155, 300));
    awayLabel_ = makeLabel(awayFrame_, "awayLabel", QStringLiteral("أعدّني غائباً بعد :"), QRect(2280, 750, 2055, 300));
    awayMinutes_ = makeNumber(awayFrame_, "awayMinutes", ExtraSettings::kMinAwayMinutes, ExtraSettings::kMaxAwayMinutes,
                              QStringLiteral("دقيقة"), QRect(780, 735, 1440, 330));
    awayLabel_->setBuddy(awayMinutes_);
    connect(pauseAway_, &QCheckBox::toggled, this, &ReminderOptionsTab::enableDependents);
}

void ReminderOptionsTab::buildReadingFrame()
{
    readingFrame_ =
        makeFrame(this, "readingFrame", QStringLiteral("مدة بقاء شاشة التذكير"), QRect(120, 3180, 4515, 1230));
    followText_ =
        makeChoice<QCheckBox>(readingFrame_, "followText", QStringLiteral("أطِل مدة البقاء بقدر ما يحتاجه النص للقراءة"),
                              QRect(180, 330, 4155, 300));
    speedLabel_ = makeLabel(readingFrame_, "speedLabel", QStringLiteral("سرعة القراءة :"), QRect(2280, 750, 2055, 300));
    wordsPerMinute_ =
        makeNumber(readingFrame_, "wordsPerMinute", ExtraSettings::kMinWordsPerMinute,
                   ExtraSettings::kMaxWordsPerMinute, QStringLiteral("كلمة في الدقيقة"), QRect(180, 735, 2040, 330));
    speedLabel_->setBuddy(wordsPerMinute_);
    connect(followText_, &QCheckBox::toggled, this, &ReminderOptionsTab::enableDependents);
}

void ReminderOptionsTab::load(const ExtraSettings& settings)
{
    loaded_ = settings;
    holdFullScreen_->setChecked(settings.holdWhileFullScreen);
    const bool skip = settings.afterFullScreen == ExtraSettings::AfterFullScreen::Skip;
    skipAfter_->setChecked(skip);
    showOnceAfter_->setChecked(!skip);
    pauseAway_->setChecked(settings.pauseWhileAway);
    awayMinutes_->setValue(settings.awayMinutes);
    followText_->setChecked(settings.displayFollowsText);
    wordsPerMinute_->setValue(settings.readingWordsPerMinute);
    enableDependents();
}

ExtraSettings ReminderOptionsTab::values() const
{
    ExtraSettings s = loaded_;
    s.holdWhileFullScreen = holdFullScreen_->isChecked();
    s.afterFullScreen =
        skipAfter_->isChecked() ? ExtraSettings::AfterFullScreen::Skip : ExtraSettings::AfterFullScreen::ShowOnce;
    s.pauseWhileAway = pauseAway_->isChecked();
    s.awayMinutes = awayMinutes_->value();
    s.displayFollowsText = followText_->isChecked();
    s.readingWordsPerMinute = wordsPerMinute_->value();
    return s;
}

// A choice that only matters with its box ticked is greyed while the box is clear.
void ReminderOptionsTab::enableDependents()
{
    showOnceAfter_->setEnabled(holdFullScreen_->isChecked());
    skipAfter_->setEnabled(holdFullScreen_->isChecked());
    awayLabel_->setEnabled(pauseAway_->isChecked());
    awayMinutes_->setEnabled(pauseAway_->isChecked());
    speedLabel_->setEnabled(followText_->isChecked());
    wordsPerMinute_->setEnabled(followText_->isChecked());
}
