// Measures the reminder popup's slide on the real platform and judges its CPU: the CPU per tick of a whole
// grow and withdrawal against a floor (a bare window with the same picture, moved and resized by the same
// steps on the same 5 ms timer), and that the popup wakes nothing between reminders. How long a full grow
// takes and how often the ticks really come are printed too; they are wall-time figures that the machine's
// load moves, so they are not judged. Exits 1 when over. Run it under a (virtual) display.

#include "controls/twips.h"
#include "core/data_folder.h"
#include "core/extra_timer.h"
#include "core/settings_record.h"
#include "popup/popup_geometry.h"
#include "popup/popup_window.h"
#include "shell/main_window_link.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <numeric>

namespace {

constexpr int kReminders = 9;
constexpr double kNominalGrowMs = 28 * popupgeometry::kTickMs;
constexpr int kGrowTicks = 28;
constexpr int kShrinkTicks = 26;
// The popup's CPU per tick against the floor's (median over the reminders).
constexpr double kCpuPerTickGoal = 2.0;
constexpr int kIdleWatchMs = 2000;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The least a sliding popup can cost: a frameless window showing the same picture, grown from the corner and
// withdrawn by the same steps on the same timer, with no text, shape or buttons.
class FloorWindow : public QWidget {
public:
    explicit FloorWindow(const QImage& picture)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
    {
        picture_ = new QLabel(this);
        picture_->setScaledContents(true);
        picture_->setPixmap(QPixmap::fromImage(picture));
        picture_->setGeometry(0, 0, widthPx_, fullHeightPx_);
        timer_.setInterval(popupgeometry::kTickMs);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }

    // One grow and withdrawal; the CPU per tick it took.
    double slideOnce()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        bottom_ = screen.bottom();
        left_ = screen.right() - widthPx_;
        ticks_ = 0;
        setGeometry(left_, bottom_, widthPx_, 1);
        show();
        QEventLoop loop;
        done_ = [&loop] { loop.quit(); };
        const double before = cpuMs();
        timer_.start();
        loop.exec();
        const double took = cpuMs() - before;
        hide();
        return took / (kGrowTicks + kShrinkTicks);
    }

private:
    const int widthPx_ = twips::size(popupgeometry::kWidth, popupgeometry::kFullHeight).width();
    const int fullHeightPx_ = twips::size(popupgeometry::kWidth, popupgeometry::kFullHeight).height();

    void tick()
    {
        ++ticks_;
        const int stepPx = fullHeightPx_ / kGrowTicks + 1;
        const int height = ticks_ <= kGrowTicks ? std::min(ticks_ * stepPx, fullHeightPx_)
                                                : std::max(fullHeightPx_ - (ticks_ - kGrowTicks) * stepPx, 1);
        setGeometry(left_, bottom_ - height, widthPx_, height);
        if (ticks_ == kGrowTicks + kShrinkTicks) {
            timer_.stop();
            done_();
        }
    }

    QLabel* picture_;
    QTimer timer_;
    int ticks_ = 0;
    int bottom_ = 0;
    int left_ = 0;
    std::function<void()> done_;
};

// The main window as far as the popup needs it: a display time and the long-interval timer's switch.
class BenchMainWindow : public MainWindowLink {
public:
    explicit BenchMainWindow(const DataFolder& folder) : folder_(folder) {}
    int longTimerSwitchedOn = 0;

    QString popupFontName() const override { return QStringLiteral("MS Sans Serif"); }
    void setPopupFontName(const QString&) override {}
    std::optional<bool> runsAtLogon() const override { return false; }
    void setRunsAtLogon(bool) override {}
    ActiveGroup activeGroup() const override { return ActiveGroup::Builtin; }
    int displaySeconds() const override { return 1; }
    void setLongTimerEnabled(bool on) override { longTimerSwitchedOn += on ? 1 : 0; }
    BackgroundSettings backgroundSettings() const override { return {}; }
    void Wiswis2_click() override {}
    void seldate_click() override {}
    void Command1_Click() override {}
    void Command2_Click() override {}
    void Command4_Click() override {}
    void showWindow(AppWindow) override {}
    void popupTryMenu(const QPoint&) override {}
    const DataFolder& dataFolder() const { return folder_; }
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
    FloorWindow floor(QImage(folder.file(QStringLiteral("bakg/1.jpg"))));
    std::vector<double> growMs, growRates, shrinkRates, popupCpuPerTick, floorCpuPerTick, ratios;
    QElapsedTimer clock;
    std::vector<qint64> stamps;
    QObject::connect(&popup, &Form1::heightChanged, [&](int) { stamps.push_back(clock.nsecsElapsed()); });

    for (int i = 0; i < kReminders; ++i) {
        stamps.clear();
        const int switchesBefore = main.longTimerSwitchedOn;
        const double cpuBefore = cpuMs();
        clock.start();
        popup.Timer_Click();
        while (main.longTimerSwitchedOn == switchesBefore)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (stamps.size() < 28 + 26) {
            std::printf("reminder %d: only %zu height changes\n", i + 1, stamps.size());
            return 1;
        }
        const double cpuPerTick = (cpuMs() - cpuBefore) / double(stamps.size());
        waitMs(50);
        const double floorPerTick = floor.slideOnce();
        popupCpuPerTick.push_back(cpuPerTick);
        floorCpuPerTick.push_back(floorPerTick);
        ratios.push_back(cpuPerTick / floorPerTick);
        const double grow = stamps[27] / 1e6;  // the 28th grow tick brings the full height
        const double growRate = 27 / ((stamps[27] - stamps[0]) / 1e9);
        const double shrinkRate = 25 / ((stamps[28 + 25] - stamps[28]) / 1e9);
        growMs.push_back(grow);
        growRates.push_back(growRate);
        shrinkRates.push_back(shrinkRate);
        std::printf(
            "reminder %d: full grow %.1f ms (nominal %.0f; first tick after %.1f ms), grow ticks %.0f Hz, "
            "shrink ticks %.0f Hz; CPU per tick %.3f ms, floor %.3f ms, ratio %.2f\n",
            i + 1, grow, kNominalGrowMs, stamps[0] / 1e6, growRate, shrinkRate, cpuPerTick, floorPerTick,
            ratios.back());
        waitMs(50);
    }

    // Between reminders: nothing of the popup should wake the process.
    TimerEventCounter counter(&popup);
    app.installEventFilter(&counter);
    const bool timersOff = !popup.anyTimerActive();
    waitMs(kIdleWatchMs);
    app.removeEventFilter(&counter);

    const auto [lowRatio, highRatio] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("\nfull grow: median %.1f ms (nominal %.0f ms); grow ticks median %.0f Hz, shrink median %.0f Hz\n",
                median(growMs), kNominalGrowMs, median(growRates), median(shrinkRates));
    std::printf("CPU per tick: popup median %.3f ms, floor median %.3f ms\n", median(popupCpuPerTick),
                median(floorCpuPerTick));
    std::printf("ratio popup/floor: min %.2f, median %.2f, max %.2f (goal: median <= %.2f)\n", *lowRatio,
                median(ratios), *highRatio, kCpuPerTickGoal);
    std::printf("between reminders: popup timers %s; timer events reaching the popup in %d ms: %d\n",
                timersOff ? "all off" : "STILL RUNNING", kIdleWatchMs, counter.count);
    const bool ok = median(ratios) <= kCpuPerTickGoal && timersOff && counter.count == 0;
    std::printf("%s\n", ok ? "within goals" : "OVER");
    return ok ? 0 : 1;
}
