#include "core/schedule.h"

#include "core/active_group.h"
#include "core/builtin_list.h"
#include "core/occasion_texts.h"
#include "core/settings_files.h"
#include "core/value_of.h"
#include "platform/desktop_probe.h"
#include "platform/do_not_disturb.h"

#include <QDebug>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// No pause the menu offers is longer; a stored one that ends later is damage, not the user's.
constexpr qint64 kLongestPauseSeconds = 2 * 24 * 3600;

// The morning's al-Kahf and the day's takbir come with the day's next reminder; the others at their own instant,
// when the gate lets a reminder show then.
bool ridesTheNextReminder(occasions::Kind kind)
{
    return kind == occasions::Kind::FridayMorning || kind == occasions::Kind::DhulHijjahTen;
}

// How long a due occasion may wait for the gate (a full screen, an absence, a pause, the quiet after a prayer)
// before it has passed: a prayer's alert half an hour, the others six hours.
qint64 occasionLifetimeSeconds(occasions::Kind kind)
{
    return kind == occasions::Kind::PrayerAlert ? 30 * 60 : 6 * 3600;
}

bool anyOccasionOn(const OccasionSettings& o)
{
    return o.friday || o.fastTomorrow || o.dhulHijjahTen || o.lastThirdOfNight || o.prayerAlert;
}

}  // namespace

Schedule::Schedule(const DataFolder& folder, PopupFactory makePopup, QObject* parent)
    : QObject(parent),
      folder_(folder),
      makePopup_(std::move(makePopup)),
      clock_([] { return QDateTime::currentDateTime(); }),
      rhythm_([this] { return clock_(); }),
      gate_(nullptr, [this] { return clock_(); })
{
    gate_.setQuietSource([this](const QDateTime& moment) { return rhythm_.quietUntil(moment); });
    connect(&rhythm_, &DayRhythm::changed, this, &Schedule::dayRhythmChanged);
    quietTimer_.setSingleShot(true);
    quietTimer_.setTimerType(Qt::VeryCoarseTimer);
    connect(&quietTimer_, &QTimer::timeout, this, &Schedule::afterQuiet);
    connect(&timer1_, &ExtraTimer::timeElapsed, this, &Schedule::reminderDue);

    resumeTimer_.setSingleShot(true);
    resumeTimer_.setTimerType(Qt::CoarseTimer);
    connect(&resumeTimer_, &QTimer::timeout, this, [this] {
        if (gate_.paused())
            waitForPauseEnd();  // woke early: sleep the rest
        else
            endPause();
    });
    settleTimer_.setSingleShot(true);
    connect(&settleTimer_, &QTimer::timeout, this, &Schedule::afterFullScreen);
    occasionTimer_.setSingleShot(true);
    occasionTimer_.setTimerType(Qt::VeryCoarseTimer);
    connect(&occasionTimer_, &QTimer::timeout, this, &Schedule::occasionDue);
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

bool Schedule::Start(PauseOnStart pause)
{
    if (background.Option1)
        timer1_.setUnit(ExtraTimer::Seconds);
    else if (background.Option2)
        timer1_.setUnit(ExtraTimer::Minutes);

    if (const StartCheck check = checkStart(background.Text1, background.Text2); check != StartCheck::Accepted) {
        emit startRefused(check);
        return false;
    }

    Wiswis2_click();
    readExtraSettingsOnce();
    const bool saved = Svsetting();

    // The popup, its picture and its fonts wait for the first reminder: a schedule of minutes may run
    // long before one comes, and the program waits in the notification area meanwhile.
    timer1_.setCount(int(roundHalfEven(valueOf(background.Text1))));
    endHolding();
    if (pause == PauseOnStart::End)
        gate_.resume();
    showing_ = false;
    running_ = true;
    if (gate_.paused()) {
        waitForPauseEnd();
    } else {
        resumeTimer_.stop();
        armLongTimer();
    }
    savePause();
    armOccasionTimer();
    emit stateChanged(true);
    emit statusChanged();
    if (!saved && !toldSaveFailure_) {
        // Told once, with the schedule already running: the reminders go on all the same, and the next Start tries
        // to save again. Whatever runs while the message waits (a Stop, the program's end) acts on the running
        // schedule and is not undone when the message closes.
        toldSaveFailure_ = true;
        emit settingsNotSaved();
    }
    return true;
}

void Schedule::Stop()
{
    timer1_.setEnabled(false);
    endHolding();
    resumeTimer_.stop();  // the pause itself stays for the next Start
    occasionTimer_.stop();
    nextOccasion_.reset();
    pendingOccasion_.reset();
    occasionsTakenUntil_ = QDateTime();
    showing_ = false;
    if (popup_) {
        popup_->stopTimers();
        popup_->hidePopup();
    }
    destroyPopup();
    running_ = false;
    emit stateChanged(false);
    emit statusChanged();
}

void Schedule::reminderDue()
{
    probe();  // the gate asks the desktop through it
    // The rhythm's timer counts elapsed time; after a suspend or a clock change it is set right here.
    rhythm_.refresh();
    switch (gate_.due()) {
        case ReminderGate::Verdict::Show:
            showReminder();
            break;
        case ReminderGate::Verdict::Hold:
            // One reminder waits, silent and unseen; the interval stands still until it has been shown.
            timer1_.setEnabled(false);
            startHolding();
            break;
        case ReminderGate::Verdict::Skip:
        case ReminderGate::Verdict::Away:
            armLongTimer();
            break;
        case ReminderGate::Verdict::Paused:
            timer1_.setEnabled(false);
            break;
        case ReminderGate::Verdict::Quiet:
            timer1_.setEnabled(false);
            waitForQuietEnd();
            break;
    }
    emit statusChanged();
}

void Schedule::waitForQuietEnd()
{
    // A second late, so that the clock stands past the quiet's end when the timer wakes.
    const qint64 ms = clock_().msecsTo(gate_.quietUntil()) + 1000;
    quietTimer_.start(int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
}

// What a held reminder does once its full screen or its quiet has ended.
void Schedule::followHold(ReminderGate::Verdict verdict)
{
    switch (verdict) {
        case ReminderGate::Verdict::Show:
            showReminder();
            break;
        case ReminderGate::Verdict::Hold:
            startHolding();  // another full screen took over
            break;
        case ReminderGate::Verdict::Quiet:
            waitForQuietEnd();  // woke early, or another quiet follows
            break;
        case ReminderGate::Verdict::Skip:
        case ReminderGate::Verdict::Away:
            if (!showing_)
                armLongTimer();
            break;
        case ReminderGate::Verdict::Paused:
            break;
    }
}

void Schedule::afterQuiet()
{
    if (!running_)
        return;
    rhythm_.refresh();
    followHold(gate_.quietEnded());
    emit statusChanged();
}

void Schedule::showReminder()
{
    showing_ = true;
    if (!showPendingOccasion())
        ensurePopup().Timer_Click();
    // The popup switches the timer on again once the reminder has withdrawn, so reminders never overlap.
    timer1_.setEnabled(false);
}

void Schedule::armLongTimer()
{
    timer1_.setEnabled(true);
    nextDue_ = clock_().addMSecs(timer1_.periodMs());
}

void Schedule::startHolding()
{
    probe().watchFullScreenEnd();
}

void Schedule::endHolding()
{
    settleTimer_.stop();
    quietTimer_.stop();
    if (gate_.holding() && !gate_.quietUntil().isValid() && probe_)
        probe_->stopWatching();
    gate_.cancelHold();
}

void Schedule::afterFullScreen()
{
    if (!running_)
        return;
    followHold(gate_.fullScreenEnded());
    emit statusChanged();
}

void Schedule::setLongTimerEnabled(bool on)
{
    if (!on) {
        timer1_.setEnabled(false);
        emit statusChanged();
        return;
    }
    showing_ = false;
    if (!gate_.paused() && !gate_.holding())
        armLongTimer();
    emit statusChanged();
}

void Schedule::loadExtraSettings()
{
    extras_ = extrasettings::read(folder_.file(datafiles::kExtras));
    extrasRead_ = true;
    useExtraSettings();
}

void Schedule::readExtraSettingsOnce()
{
    if (!extrasRead_)
        loadExtraSettings();
}

void Schedule::useExtraSettings()
{
    gate_.setSettings(extras_);
    rhythm_.setChoice(extras_.prayer);
    rhythm_.setHijriOptions(extras_.hijriAdjustDays, extras_.hijriDayBeginsAtMaghrib);
    savePause();
    if (running_)
        armOccasionTimer();
}

void Schedule::armOccasionTimer()
{
    occasionTimer_.stop();
    nextOccasion_.reset();
    const ExtraSettings& extras = gate_.settings();
    if (!running_ || !anyOccasionOn(extras.occasions))
        return;
    const QDateTime now = clock_();
    // From where the occasions were last taken: one that fell due a moment ago (the day's rhythm may wake first
    // at the same prayer time) is still taken, and none twice, the one already shown before a restart included.
    // A Start takes the occasions still within their time: the program started on a Friday at ten still gives
    // al-Kahf, on a Wednesday night the fast of Thursday.
    if (!occasionsTakenUntil_.isValid())
        occasionsTakenUntil_ = now.addSecs(-occasionLifetimeSeconds(occasions::Kind::FastTomorrow));
    if (extras.occasionShown.isValid())
        occasionsTakenUntil_ = std::max(occasionsTakenUntil_, extras.occasionShown);
    nextOccasion_ = occasions::nextAfter(occasionsTakenUntil_, rhythm_.calendar().daysAround(now), extras.occasions,
                                         extras.hijriAdjustDays);
    // None in the days at hand: look again in a day.
    const QDateTime wake = nextOccasion_ ? nextOccasion_->at.addSecs(1) : now.addDays(1);
    occasionTimer_.start(int(std::clamp<qint64>(now.msecsTo(wake), 0, std::numeric_limits<int>::max())));
}

void Schedule::occasionDue()
{
    if (!running_)
        return;
    if (!nextOccasion_ || clock_() < nextOccasion_->at) {
        armOccasionTimer();  // woke early (a clock change), or to look again
        return;
    }
    occasionsTakenUntil_ = nextOccasion_->at;
    if (nextOccasion_->at.secsTo(clock_()) > occasionLifetimeSeconds(nextOccasion_->kind)) {
        armOccasionTimer();  // its time has passed (the program started later, or the machine slept)
        return;
    }
    pendingOccasion_ = nextOccasion_;
    armOccasionTimer();
    if (!ridesTheNextReminder(pendingOccasion_->kind) && !showing_ && !gate_.holding())
        reminderDue();  // the gate decides, as for any reminder; the interval starts again after it
}

bool Schedule::showPendingOccasion()
{
    if (!pendingOccasion_)
        return false;
    const occasions::Due due = *pendingOccasion_;
    pendingOccasion_.reset();
    if (due.at.secsTo(clock_()) > occasionLifetimeSeconds(due.kind))
        return false;  // its moment has passed
    const ExtraSettings& extras = gate_.settings();
    ensurePopup().showOccasion(occasiontexts::textOf(due, folder_.file(datafiles::kOccasions), extras.hijriAdjustDays,
                                                     extras.occasions.prayerAlertMinutesBefore));
    // Kept, so that it doesn't show again after a restart; it holds for this run all the same.
    keepInExtras(&ExtraSettings::occasionShown, due.at, "the occasion shown could not be kept in");
    gate_.setOccasionShown(due.at);
    return true;
}

int Schedule::staySeconds(int displaySeconds, const QString& text) const
{
    return readingtime::staySeconds(displaySeconds, text, gate_.settings());
}

int Schedule::staySeconds(int displaySeconds, const ReminderEntry& entry) const
{
    return readingtime::staySeconds(displaySeconds, entry, gate_.settings());
}

bool Schedule::showNow()
{
    if (!running_ || showing_)
        return false;
    endHolding();
    showReminder();
    emit statusChanged();
    return true;
}

void Schedule::pauseUntil(const QDateTime& until)
{
    if (!running_)
        return;
    endHolding();
    gate_.pauseUntil(until);
    waitForPauseEnd();
    savePause();
    emit statusChanged();
}

void Schedule::pauseUntilMorning()
{
    // Makkah's times stand in when the user's place is unknown: their Fajr says nothing of the user's morning.
    const bool ownPlace = DayRhythm::resolve(rhythm_.choice()).problem.isEmpty();
    pauseUntil(ReminderGate::nextMorning(clock_(), ownPlace ? &rhythm_.calendar() : nullptr));
}

void Schedule::waitForPauseEnd()
{
    timer1_.setEnabled(false);
    const qint64 ms = std::clamp<qint64>(clock_().msecsTo(gate_.pausedUntil()), 0, std::numeric_limits<int>::max());
    resumeTimer_.start(int(ms));
}

void Schedule::resume()
{
    if (running_ && gate_.pausedUntil().isValid())
        endPause();
}

void Schedule::endPause()
{
    resumeTimer_.stop();
    gate_.resume();
    savePause();
    if (!running_)
        return;
    if (!showing_)
        armLongTimer();
    emit statusChanged();
}

TrayStatus Schedule::status() const
{
    TrayStatus s;
    if (!running_)
        s.status = ScheduleStatus::Stopped;
    else if (showing_)
        s.status = ScheduleStatus::Showing;
    else if (gate_.holding() && gate_.quietUntil().isValid())
        s.status = ScheduleStatus::Quiet;
    else if (gate_.holding())
        s.status = ScheduleStatus::Held;
    else if (gate_.pausedUntil().isValid())
        s.status = ScheduleStatus::Paused;
    else
        s.status = ScheduleStatus::Waiting;
    s.nextDue = nextDue_;
    s.heldByDoNotDisturb =
        s.status == ScheduleStatus::Held && gate_.holdCause() == ReminderGate::HoldCause::DoNotDisturb;
    s.pausedUntil = s.status == ScheduleStatus::Quiet ? gate_.quietUntil() : gate_.pausedUntil();
    if (s.status == ScheduleStatus::Quiet)
        s.prayerZone = rhythm_.calendar().zone();
    return s;
}

DesktopProbe& Schedule::probe()
{
    if (!probe_) {
        ownProbe_ = std::make_unique<DoNotDisturbProbe>(makeDesktopProbe());
        setDesktopProbe(ownProbe_.get());
    }
    return *probe_;
}

void Schedule::setDesktopProbe(DesktopProbe* probe)
{
    if (probe_)
        disconnect(probe_, nullptr, this, nullptr);
    probe_ = probe;
    gate_.setProbe(probe);
    if (probe_) {
        connect(probe_, &DesktopProbe::fullScreenEnded, this, [this] {
            // A moment for the desktop to settle (a player leaving full screen, the next window coming up).
            settleTimer_.start(ExtraTimer::millisecondsPerSecond() * 3 / 2);
        });
    }
}

void Schedule::setClock(ReminderGate::Clock clock)
{
    clock_ = std::move(clock);
}

bool Schedule::Svsetting(QString* error)
{
    return writeBackgroundSettings(folder_.file(datafiles::kBackground), background, error);
}

void Schedule::seldate_click()
{
    if (Text9 == QString::number(activegroup::kByTimeOfDay))
        readExtraSettingsOnce();  // the other hours' group and the place are kept there
    entries_.clear();
    entriesWanted_ = false;
    loadedGroup_ = listGroup();
    if (const char* file = datafiles::groupFile(loadedGroup_)) {
        entries_.appendFile(folder_.file(QLatin1String(file)));
        if (loadedGroup_ == 1)
            entries_.append(builtinAdhkar());
    }
    if (popup_)
        popup_->List1() = entries_;
}

int Schedule::listGroup() const
{
    if (Text9 == QString::number(activegroup::kByTimeOfDay))
        return rhythm_.group();
    const int group = Text9.toInt();
    return group >= 1 && group <= 4 && Text9 == QString::number(group) ? group : 0;
}

void Schedule::dayRhythmChanged()
{
    // The part of the day turned: the popup's list follows at once, not at the next Start.
    if (!entriesWanted_ && listGroup() != loadedGroup_)
        seldate_click();
    if (running_)
        armOccasionTimer();  // the place or the day changed
    emit statusChanged();
}

void Schedule::readActiveGroup()
{
    Text9 = QString::number(::readActiveGroup(folder_.file(datafiles::kOption)));
}

void Schedule::restorePause()
{
    const QDateTime until = extras_.pausedUntil;
    const QDateTime now = clock_();
    // One that has run out, or ends beyond any pause offered, is dropped from the file by the next save.
    if (until.isValid() && until > now && now.secsTo(until) <= kLongestPauseSeconds)
        gate_.pauseUntil(until);
}

void Schedule::savePause()
{
    const QDateTime until = gate_.pausedUntil();
    if (until == extras_.pausedUntil)
        return;
    keepInExtras(&ExtraSettings::pausedUntil, until,
                 "the pause could not be kept in");  // it holds for this run all the same
}

void Schedule::keepInExtras(QDateTime ExtraSettings::*field, const QDateTime& value, const char* failure)
{
    // The file as last read or written, with the one change: nothing is read again, and nothing copied.
    const QDateTime before = std::exchange(extras_.*field, value);
    const QString path = folder_.file(datafiles::kExtras);
    QString error;
    if (!extrasettings::write(path, extras_, &error)) {
        extras_.*field = before;  // the copy stays the file as it is
        qWarning() << failure << path << error;
    }
}

void Schedule::loadStoredSettings(std::optional<ExtraSettings> extras)
{
    // extras.txt is read once at start (here, or by the program before its first window); later the program
    // changes its copy as it writes the file.
    extras_ = extras ? std::move(*extras) : extrasettings::read(folder_.file(datafiles::kExtras));
    extrasRead_ = true;
    restorePause();
    useExtraSettings();
    readActiveGroup();
    // The group's entries are read when first needed: a start into the notification area reads them at its Start,
    // a start with the window not before the user's.
    entriesWanted_ = true;

    background = readBackgroundSettings(folder_.file(datafiles::kBackground));
    // One group of options: selecting the second unselects the first, as the stored order implies.
    background.Option1 = background.Option1 && !background.Option2;
    if (!background.Option1 && !background.Option2)
        background.Option1 = true;
    emit fieldsChanged();
}

void Schedule::fillDefaults()
{
    auto fill = [](QString& field, const char* value) {
        if (field.isEmpty())
            field = QString::fromLatin1(value);
    };
    fill(background.Text4, "MS Sans Serif");
    fill(background.Text5, "1");
    fill(background.Text6, "0");
    fill(background.Text1, "0");
    fill(background.Text2, "0");
    emit fieldsChanged();
}

const ReminderList& Schedule::entries()
{
    if (entriesWanted_)
        seldate_click();
    return entries_;
}

ReminderPopup& Schedule::ensurePopup()
{
    if (!popup_) {
        popup_ = makePopup_();
        popup_->List1() = entries();
        popup_->showCollapsed();
    }
    return *popup_;
}

void Schedule::destroyPopup()
{
    popup_.reset();
}
