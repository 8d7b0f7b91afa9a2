// Prints how long reading a remembrance file of 32,767 entries takes: the first call in the process (the heap
// still to grow, the code still to page in) on its own, then the median of 15 warm runs.

#include "core/list_file.h"
#include "core/text_codec.h"

#include <sys/resource.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quran10.txt"));
    {
        const QString entry = QStringLiteral("سُبْحَانَ اللَّهِ وَبِحَمْدِهِ سُبْحَانَ اللَّهِ الْعَظِيمِ - ذكر رقم %1");
        QString text;
        for (int i = 0; i < listfile::kMaxItems; ++i)
            text += listfile::formatEntryLine(entry.arg(i)) + QStringLiteral("\r\n");
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(textcodec::encode(text));
    }

    std::vector<double> ms;
    qsizetype count = 0;
    double first = 0;
    double firstCpu = 0;
    long firstFaults = 0;
    for (int run = 0; run < 16; ++run) {
        QStringList list;
        const long faults = minorFaults();
        const double cpu = cpuMs();
        QElapsedTimer t;
        t.start();
        listfile::appendEntries(path, list);
        const double took = t.nsecsElapsed() / 1e6;
        if (run == 0) {
            first = took;
            firstCpu = cpuMs() - cpu;
            firstFaults = minorFaults() - faults;
        } else
            ms.push_back(took);
        count = list.size();
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "LoadList of %lld entries (%lld bytes): first call %.2f ms (%.2f ms CPU, %ld page faults; goal 20 ms); "
        "warm median %.2f ms, min %.2f ms, max %.2f ms (goal 5 ms)\n",
        static_cast<long long>(count), static_cast<long long>(QFile(path).size()), first, firstCpu, firstFaults,
        ms[ms.size() / 2], ms.front(), ms.back());
    return 0;
}
