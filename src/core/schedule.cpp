#include "core/schedule.h"

#include "controls/message_box.h"
#include "core/builtin_list.h"
#include "core/list_file.h"
#include "core/settings_files.h"
#include "core/value_of.h"

namespace {

const QString kCheckTitle = QStringLiteral("خطأ أثناء المعالجة ...");
const QString kIntervalMessage = QStringLiteral(" الأرقام يجب أن تكون بين 1 - 59 في وقت ظهور الشاشة ");
const QString kDisplayTimeMessage = QStringLiteral(" الأرقام يجب أن تكون بين 3 - 59 في وقت ظهور الشاشة ");
const QString kSaveFailedTitle = QStringLiteral("تعذر حفظ الإعدادات");
const QString kSaveFailedMessage =
    QStringLiteral("تعذر حفظ إعدادات البرنامج في مجلد البيانات، وسيعمل التذكير بالإعدادات الحالية حتى إغلاق البرنامج.");

QString groupFile(const QString& text9)
{
    if (text9 == QLatin1String("1"))
        return datafiles::kGroup1;
    if (text9 == QLatin1String("2"))
        return datafiles::kGroup2;
    if (text9 == QLatin1String("3"))
        return datafiles::kGroup3;
    if (text9 == QLatin1String("4"))
        return datafiles::kGroup4;
    return {};
}

}  // namespace

Schedule::Schedule(const DataFolder& folder, PopupFactory makePopup, QObject* parent)
    : QObject(parent), folder_(folder), makePopup_(std::move(makePopup))
{
    connect(&timer1_, &ExtraTimer::timeElapsed, this, [this] {
        if (popup_)
            popup_->Timer_Click();
        // The popup switches the timer on again once the reminder has withdrawn, so reminders never overlap.
        timer1_.setEnabled(false);
    });
}

Schedule::~Schedule()
{
    destroyPopup();
}

Schedule::StartCheck Schedule::checkStart(const QString& interval, const QString& displayTime)
{
    const double n = valueOf(interval);
    if (n < 1 || n > 59)
        return StartCheck::IntervalOutOfRange;
    const double d = valueOf(displayTime);
    if (d < 3 || d > 59)
        return StartCheck::DisplayTimeOutOfRange;
    return StartCheck::Accepted;
}

bool Schedule::startsAtOnce(const QString& interval)
{
    bool ok = false;
    const double n = interval.trimmed().toDouble(&ok);
    return ok && n != 0;
}

bool Schedule::Start()
{
    if (Option1)
        timer1_.setUnit(ExtraTimer::Seconds);
    else if (Option2)
        timer1_.setUnit(ExtraTimer::Minutes);

    switch (checkStart(Text1, Text2)) {
        case StartCheck::IntervalOutOfRange:
            MessageBoxes::show(dialogParent_, QMessageBox::Warning, kCheckTitle, kIntervalMessage);
            return false;
        case StartCheck::DisplayTimeOutOfRange:
            MessageBoxes::show(dialogParent_, QMessageBox::Warning, kCheckTitle, kDisplayTimeMessage);
            return false;
        case StartCheck::Accepted:
            break;
    }

    Wiswis2_click();
    if (!Svsetting() && !toldSaveFailure_) {
        // Tell once: the schedule runs all the same, and the next Start tries to save again.
        toldSaveFailure_ = true;
        MessageBoxes::show(dialogParent_, QMessageBox::Warning, kSaveFailedTitle, kSaveFailedMessage);
    }

    ReminderPopup& popup = ensurePopup();
    popup.showCollapsed();

    timer1_.setCount(int(roundHalfEven(valueOf(Text1))));
    timer1_.setEnabled(true);
    running_ = true;
    emit stateChanged(true);
    return true;
}

void Schedule::Stop()
{
    timer1_.setEnabled(false);
    if (popup_) {
        popup_->stopTimers();
        popup_->hidePopup();
    }
    destroyPopup();
    running_ = false;
    emit stateChanged(false);
}

bool Schedule::Svsetting(QString* error)
{
    BackgroundSettings s;
    s.Text5 = Text5;
    s.Text4 = Text4;
    s.Text6 = Text6;
    s.Text1 = Text1;
    s.Text2 = Text2;
    s.Option1 = Option1;
    s.Option2 = Option2;
    return writeBackgroundSettings(folder_.file(datafiles::kBackground), s, error);
}

void Schedule::seldate_click()
{
    QStringList& list = ensurePopup().List1();
    list.clear();
    const QString file = groupFile(Text9);
    if (file.isEmpty())
        return;
    listfile::appendEntries(folder_.file(file), list);
    if (Text9 == QLatin1String("1"))
        list += builtinAdhkar();
}

void Schedule::readActiveGroup()
{
    Text9 = QString::number(::readActiveGroup(folder_.file(datafiles::kOption)).value_or(0));
}

void Schedule::loadStoredSettings()
{
    readActiveGroup();
    Wiswis2_click();

    const BackgroundSettings s = readBackgroundSettings(folder_.file(datafiles::kBackground));
    Text5 = s.Text5;
    Text4 = s.Text4;
    Text6 = s.Text6;
    Text1 = s.Text1;
    Text2 = s.Text2;
    // One group of options: selecting the second unselects the first, as the stored order implies.
    Option1 = s.Option1 && !s.Option2;
    Option2 = s.Option2;
    if (!Option1 && !Option2)
        Option1 = true;
    emit fieldsChanged();
}

void Schedule::fillDefaults()
{
    auto fill = [](QString& field, const char* value) {
        if (field.isEmpty())
            field = QString::fromLatin1(value);
    };
    fill(Text4, "MS Sans Serif");
    fill(Text5, "1");
    fill(Text6, "0");
    fill(Text1, "0");
    fill(Text2, "0");
    emit fieldsChanged();
}

ReminderPopup& Schedule::ensurePopup()
{
    if (!popup_)
        popup_ = makePopup_();
    return *popup_;
}

void Schedule::destroyPopup()
{
    popup_.reset();
}
