#include "platform/memory_pages.h"
#include "support/test_main.h"

#include <QFile>
#include <QTest>
#include <cstdint>
#include <vector>

namespace {

// Data the program wrote, in a page the file also holds: dropped by mistake, it would read 1 again.
int writtenAtRunTime = 1;

struct ProgramPages {
    qint64 readOnlyKb = 0;
    qint64 writableKb = 0;
};

// What the test program itself has mapped of its own file, from the kernel's account.
ProgramPages programPages()
{
    const QByteArray program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toUtf8();
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    ProgramPages pages;
    qint64* counted = nullptr;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
            const bool ours = fields.size() >= 6 && fields[5] == program;
            counted = !ours ? nullptr : fields[1].contains('w') ? &pages.writableKb : &pages.readOnlyKb;
        } else if (counted && fields.size() >= 2 && fields[0] == "Rss:") {
            *counted += fields[1].toLongLong();
        }
    }
    return pages;
}

}  // namespace

// Populating is only a hint to the system: whatever range it is given, the memory keeps what it holds.
class MemoryPagesTest : public QObject {
    Q_OBJECT
private slots:
    void keepsTheContent_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");
        QTest::newRow("nothing") << 0 << 0;
        QTest::newRow("less than a page") << 100 << 1000;
        QTest::newRow("across one page boundary") << 4000 << 200;
        QTest::newRow("many pages, unaligned ends") << 123 << 300 * 1024 + 7;
        QTest::newRow("the whole buffer") << 0 << kBufferSize;
    }
    void keepsTheContent()
    {
        QFETCH(int, offset);
        QFETCH(int, size);
        std::vector<unsigned char> buffer(kBufferSize);
        for (size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = static_cast<unsigned char>(i * 7 + 1);
        platform::populateForWriting(buffer.data() + offset, size_t(size));
        for (size_t i = 0; i < buffer.size(); ++i)
            QCOMPARE(buffer[i], static_cast<unsigned char>(i * 7 + 1));
    }

    // The program's code and constants are handed back and come again when used; what it wrote stays.
    void releasesCodeButKeepsWrittenData()
    {
#ifndef __linux__
        QSKIP("the program's own pages are released on Linux only");
#endif
        writtenAtRunTime = 2;
        const ProgramPages before = programPages();
        QVERIFY2(before.readOnlyKb > 512, qPrintable(QString::number(before.readOnlyKb)));
        platform::releaseProgramCodePages();
        const ProgramPages after = programPages();
        // Reading the account ran some of the program's code again, which maps a few of its pages back.
        QVERIFY2(after.readOnlyKb <= before.readOnlyKb - 256,
                 qPrintable(QStringLiteral("%1 KB before, %2 KB after").arg(before.readOnlyKb).arg(after.readOnlyKb)));
        QCOMPARE(after.writableKb, before.writableKb);
        QCOMPARE(writtenAtRunTime, 2);
    }

private:
    static constexpr int kBufferSize = 512 * 1024;
};

QORVEL_TEST(MemoryPagesTest)
#include "memory_pages_test.moc"
