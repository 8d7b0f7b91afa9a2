// Measures the reminder popup's slide on the real platform: how long a full grow takes, how often the 5 ms
// ticks really come, and that the popup wakes nothing between reminders. Run it under a (virtual) display.

#include "core/data_folder.h"
#include "core/extra_timer.h"
#include "core/main_window/main_window_link.h"
#include "core/settings_record.h"
#include "popup/popup_geometry.h"
#include "popup/popup_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>

namespace {

constexpr int kReminders = 8;
constexpr double kNominalGrowMs = 28 * popupgeometry::kTickMs;
constexpr double kGrowBudgetMs = 1.5 * kNominalGrowMs;
constexpr double kTickRateBudgetHz = 190;
constexpr int kIdleWatchMs = 2000;

// The main window as far as the popup needs it: a display time and the long-interval timer's switch.
class BenchMainWindow : public MainWindowLink {
public:
    explicit BenchMainWindow(const DataFolder& folder) : folder_(folder) {}
    int longTimerSwitchedOn = 0;

    QString Text4() const override { return QStringLiteral("MS Sans Serif"); }
    void setText4(const QString&) override {}
    QString Text5() const override { return QStringLiteral("1"); }
    QString Text6() const override { return QStringLiteral("0"); }
    void setText6(const QString&) override {}
    QString Text9() const override { return QStringLiteral("1"); }
    QString Text2() const override { return QStringLiteral("1"); }
    bool longTimerEnabled() const override { return false; }
    void setLongTimerEnabled(bool on) override { longTimerSwitchedOn += on ? 1 : 0; }
    BackgroundSettings backgroundSettings() const override { return {}; }
    void Wiswis2_click() override {}
    void seldate_click() override {}
    void Command1_Click() override {}
    void Command2_Click() override {}
    void Command4_Click() override {}
    void showWindow(AppWindow) override {}
    void popupTryMenu(const QPoint&) override {}
    const DataFolder& dataFolder() const override { return folder_; }
    QWidget* widget() override { return nullptr; }

private:
    DataFolder folder_;
};

// Counts the timer events that reach the popup or anything inside it.
class TimerEventCounter : public QObject {
public:
    explicit TimerEventCounter(QObject* popup) : popup_(popup) {}
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer) {
            for (QObject* o = watched; o; o = o->parent()) {
                if (o == popup_) {
                    ++count;
                    break;
                }
            }
        }
        return false;
    }

private:
    QObject* popup_;
};

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const DataFolder folder = DataFolder::portable(dir.path());
    QDir().mkpath(folder.file(QStringLiteral("bakg")));
    QFile::copy(QStringLiteral(QORVEL_BENCH_DATA_DIR "/bakg/1.jpg"), folder.file(QStringLiteral("bakg/1.jpg")));
    // Bottom-right, steps of 100, no sound: 28 height-changing grow ticks.
    writeSettingsRecord(
        folder.file(QStringLiteral("sc.txt")),
        {SettingsField::ofNumber(1), SettingsField::ofNumber(100), SettingsField::ofNumber(100),
         SettingsField::ofText(QStringLiteral("14")), SettingsField::ofText(QStringLiteral("1")),
         SettingsField::ofBoolean(false), SettingsField::ofText(QStringLiteral("1.jpg")), SettingsField::ofNumber(0),
         SettingsField::ofNumber(0), SettingsField::ofBoolean(true), SettingsField::ofBoolean(true),
         SettingsField::ofNumber(0), SettingsField::ofNumber(1), SettingsField::ofNumber(12648447)});
    ExtraTimer::setMillisecondsPerSecond(100);  // a display time of 1 "second" keeps the run short

    BenchMainWindow main(folder);
    Form1 popup(folder, &main);
    popup.showCollapsed();
    popup.List1() = {QStringLiteral("سبحان الله وبحمده، سبحان الله العظيم")};

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::vector<double> growMs, growRates, shrinkRates;
    QElapsedTimer clock;
    std::vector<qint64> stamps;
    QObject::connect(&popup, &Form1::heightChanged, [&](int) { stamps.push_back(clock.nsecsElapsed()); });

    for (int i = 0; i < kReminders; ++i) {
        stamps.clear();
        const int switchesBefore = main.longTimerSwitchedOn;
        const std::clock_t cpuBefore = std::clock();
        clock.start();
        popup.Timer_Click();
        while (main.longTimerSwitchedOn == switchesBefore)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (stamps.size() < 28 + 26) {
            std::printf("reminder %d: only %zu height changes\n", i + 1, stamps.size());
            return 1;
        }
        const double cpuMs = 1000.0 * double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
        const double grow = stamps[27] / 1e6;  // the 28th grow tick brings the full height
        const double growRate = 27 / ((stamps[27] - stamps[0]) / 1e9);
        const double shrinkRate = 25 / ((stamps[28 + 25] - stamps[28]) / 1e9);
        growMs.push_back(grow);
        growRates.push_back(growRate);
        shrinkRates.push_back(shrinkRate);
        std::printf(
            "reminder %d: full grow %.1f ms (nominal %.0f; first tick after %.1f ms), grow ticks %.0f Hz, "
            "shrink ticks %.0f Hz, CPU %.2f ms per tick\n",
            i + 1, grow, kNominalGrowMs, stamps[0] / 1e6, growRate, shrinkRate, cpuMs / double(stamps.size()));
        waitMs(50);
    }

    // Between reminders: nothing of the popup should wake the process.
    TimerEventCounter counter(&popup);
    app.installEventFilter(&counter);
    const bool timersOff = !popup.anyTimerActive();
    waitMs(kIdleWatchMs);
    app.removeEventFilter(&counter);

    const double worstGrow = *std::max_element(growMs.begin(), growMs.end());
    const double slowestRate = *std::min_element(growRates.begin(), growRates.end());
    std::printf("\nfull grow: median %.1f ms, worst %.1f ms (budget %.0f ms)\n", median(growMs), worstGrow,
                kGrowBudgetMs);
    std::printf("grow tick rate: median %.0f Hz, slowest %.0f Hz (budget >= %.0f Hz); shrink median %.0f Hz\n",
                median(growRates), slowestRate, kTickRateBudgetHz, median(shrinkRates));
    std::printf("between reminders: popup timers %s; timer events reaching the popup in %d ms: %d\n",
                timersOff ? "all off" : "STILL RUNNING", kIdleWatchMs, counter.count);
    const bool ok = worstGrow <= kGrowBudgetMs && slowestRate >= kTickRateBudgetHz && timersOff && counter.count == 0;
    std::printf("%s\n", ok ? "within budget" : "OVER BUDGET");
    return ok ? 0 : 1;
}
