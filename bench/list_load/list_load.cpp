// Prints how long reading a remembrance file of 32,767 entries takes, two ways: as the popup's list loads it
// (the file's bytes kept, entries decoded when shown; the load goals apply to this line) and as the adhkar
// editor reads it (every entry decoded to text). Each prints its first call, then the median of 15 warm runs.
// The popup's load runs in a process of its own, started for it, so that its first call meets a fresh heap and
// code still to page in, as the program's first reminder does. The editor's runs here, right after the file is
// written, where the heap has already grown.

#include "core/list_file.h"
#include "core/reminder_list.h"
#include "core/text_codec.h"

#include <sys/resource.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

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

// Loads the file into a fresh List once cold and 15 times warm; the line of figures. A list is let go after its
// run is timed.
template <typename List>
std::string measure(const char* label, const char* goals, const QString& path, void (*load)(const QString&, List&))
{
    std::vector<double> ms;
    std::vector<long> warmFaults;
    qsizetype count = 0;
    double first = 0;
    double firstCpu = 0;
    long firstFaults = 0;
    for (int run = 0; run < 16; ++run) {
        List list;
        const long faults = minorFaults();
        const double cpu = cpuMs();
        QElapsedTimer t;
        t.start();
        load(path, list);
        const double took = t.nsecsElapsed() / 1e6;
        if (run == 0) {
            first = took;
            firstCpu = cpuMs() - cpu;
            firstFaults = minorFaults() - faults;
        } else {
            ms.push_back(took);
            warmFaults.push_back(minorFaults() - faults);
        }
        count = list.size();
    }
    std::sort(ms.begin(), ms.end());
    std::sort(warmFaults.begin(), warmFaults.end());
    char line[512];
    std::snprintf(
        line, sizeof line,
        "%s, %lld entries (%lld bytes): first call %.2f ms (%.2f ms CPU, %ld page faults); warm median %.2f ms "
        "(%ld page faults), min %.2f ms, max %.2f ms; %s\n",
        label, static_cast<long long>(count), static_cast<long long>(QFile(path).size()), first, firstCpu, firstFaults,
        ms[ms.size() / 2], warmFaults[warmFaults.size() / 2], ms.front(), ms.back(), goals);
    return line;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--popup")) {
        const std::string figures =
            measure<ReminderList>("Popup's list (ReminderList::appendFile)", "goals: first call 20 ms, warm 5 ms",
                                  args.at(2), [](const QString& file, ReminderList& list) { list.appendFile(file); });
        std::fputs(figures.c_str(), stdout);
        return 0;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quran10.txt"));
    if (!writeListFile(path))
        return 1;
    // The editor's load first, in a heap the file's writing has grown, as this bench has always measured it.
    const std::string editor = measure<QStringList>("Editor's list (listfile::appendEntries, every entry decoded)",
                                                    "no goal (the editor's own load)", path, listfile::appendEntries);
    QProcess popup;
    popup.setProcessChannelMode(QProcess::ForwardedChannels);
    popup.start(app.applicationFilePath(), {QStringLiteral("--popup"), path});
    if (!popup.waitForFinished(-1) || popup.exitStatus() != QProcess::NormalExit || popup.exitCode() != 0)
        return 1;
    std::fputs(editor.c_str(), stdout);
    return 0;
}
