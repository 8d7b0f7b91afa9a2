// Prints how long reading a remembrance file of 32,767 entries takes (median of 15 runs).

#include "core/list_file.h"
#include "core/text_codec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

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
    for (int run = 0; run < 15; ++run) {
        QStringList list;
        QElapsedTimer t;
        t.start();
        listfile::appendEntries(path, list);
        ms.push_back(t.nsecsElapsed() / 1e6);
        count = list.size();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("LoadList of %lld entries (%lld bytes): median %.2f ms, min %.2f ms, max %.2f ms (budget 30 ms)\n",
                static_cast<long long>(count), static_cast<long long>(QFile(path).size()), ms[ms.size() / 2],
                ms.front(), ms.back());
    return 0;
}
