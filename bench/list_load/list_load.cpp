// Judges the CPU that loading a remembrance file of 32,767 entries takes, as the popup's list loads it (the
// file's bytes kept, entries found but decoded only when shown), against a floor: the same file read whole and
// its lines counted, nothing decoded or kept. A list that decoded every entry would take several times the
// floor. Each load runs in a fresh process of its own (its first call meets a fresh heap and code still to page
// in, as the program's first reminder does), then 15 times warm; the rounds alternate which goes first, so that
// the machine's load falls on both alike. Prints min/median/max per row, and exits 1 when the median ratio is
// over its goal. The editor's load (every entry decoded to text) is printed for comparison, with no goal.

#include "core/list_file.h"
#include "core/reminder_list.h"
#include "core/text_codec.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int kRounds = 9;
constexpr int kWarmRuns = 15;
// Goals as ratios of the list's CPU to the floor's, first call and warm median.
constexpr double kFirstCallGoal = 1.5;
constexpr double kWarmGoal = 1.5;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool writeListFile(const QString& path)
{
    const QString entry = QStringLiteral("سُبْحَانَ اللَّهِ وَبِحَمْدِهِ سُبْحَانَ اللَّهِ الْعَظِيمِ - ذكر رقم %1");
    QString text;
    for (int i = 0; i < listfile::kMaxItems; ++i)
        text += listfile::formatEntryLine(entry.arg(i)) + QStringLiteral("\r\n");
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(textcodec::encode(text)) > 0;
}

struct Figures {
    double firstCpu = 0;
    double warmCpu = 0;  // median of the warm runs
    qsizetype count = 0;
};

template <typename Load>
Figures measure(Load load)
{
    Figures figures;
    std::vector<double> warm;
    for (int run = 0; run <= kWarmRuns; ++run) {
        const double before = cpuMs();
        figures.count = load();
        const double took = cpuMs() - before;
        if (run == 0)
            figures.firstCpu = took;
        else
            warm.push_back(took);
    }
    std::sort(warm.begin(), warm.end());
    figures.warmCpu = warm[warm.size() / 2];
    return figures;
}

// One fresh process's figures for `mode` ("--list", "--floor" or "--editor"), or nothing when it failed.
bool runChild(const QString& mode, const QString& path, Figures& figures)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {mode, path});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return false;
    long long count = 0;
    return std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %lld", &figures.firstCpu, &figures.warmCpu,
                       &count) == 3 &&
           (figures.count = count) > 0;
}

int childMain(const QString& mode, const QString& path)
{
    Figures figures;
    if (mode == QLatin1String("--list")) {
        figures = measure([&] {
            ReminderList list;
            list.appendFile(path);
            return list.size();
        });
    } else if (mode == QLatin1String("--floor")) {
        figures = measure([&] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return qsizetype(0);
            return file.readAll().count('\n');
        });
    } else {
        figures = measure([&] {
            QStringList entries;
            listfile::appendEntries(path, entries);
            return entries.size();
        });
    }
    std::printf("%.4f %.4f %lld\n", figures.firstCpu, figures.warmCpu, static_cast<long long>(figures.count));
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void printRow(const char* label, const std::vector<double>& values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::printf("  %-34s min %8.2f  median %8.2f  max %8.2f\n", label, *low, median(values), *high);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3)
        return childMain(args.at(1), args.at(2));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quran10.txt"));
    if (!writeListFile(path))
        return 1;

    std::vector<double> listFirst, listWarm, floorFirst, floorWarm, editorFirst, editorWarm, firstRatio, warmRatio;
    qsizetype entries = 0;
    for (int round = 0; round < kRounds; ++round) {
        Figures list, floor, editor;
        // Alternate which goes first, so that neither always meets the warmer page cache.
        const bool listFirstInRound = round % 2 == 0;
        if (!(listFirstInRound ? runChild(QStringLiteral("--list"), path, list) : true) ||
            !runChild(QStringLiteral("--floor"), path, floor) ||
            !(listFirstInRound ? true : runChild(QStringLiteral("--list"), path, list)) ||
            !runChild(QStringLiteral("--editor"), path, editor)) {
            std::printf("a measuring process failed\n");
            return 1;
        }
        entries = list.count;
        listFirst.push_back(list.firstCpu);
        listWarm.push_back(list.warmCpu);
        floorFirst.push_back(floor.firstCpu);
        floorWarm.push_back(floor.warmCpu);
        editorFirst.push_back(editor.firstCpu);
        editorWarm.push_back(editor.warmCpu);
        firstRatio.push_back(list.firstCpu / floor.firstCpu);
        warmRatio.push_back(list.warmCpu / floor.warmCpu);
    }

    std::printf("A list file of %lld entries (%lld bytes), CPU ms over %d rounds:\n", static_cast<long long>(entries),
                static_cast<long long>(QFile(path).size()), kRounds);
    printRow("popup's list, first call", listFirst);
    printRow("popup's list, warm", listWarm);
    printRow("floor (read, count lines), first", floorFirst);
    printRow("floor (read, count lines), warm", floorWarm);
    printRow("editor's list, first call", editorFirst);
    printRow("editor's list, warm", editorWarm);
    printRow("ratio list/floor, first call", firstRatio);
    printRow("ratio list/floor, warm", warmRatio);
    const bool firstOk = median(firstRatio) <= kFirstCallGoal;
    const bool warmOk = median(warmRatio) <= kWarmGoal;
    std::printf("first call: median ratio %.2f, goal <= %.2f: %s\n", median(firstRatio), kFirstCallGoal,
                firstOk ? "within" : "OVER");
    std::printf("warm: median ratio %.2f, goal <= %.2f: %s\n", median(warmRatio), kWarmGoal,
                warmOk ? "within" : "OVER");
    return firstOk && warmOk ? 0 : 1;
}
