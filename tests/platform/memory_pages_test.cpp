#include "platform/memory_pages.h"
#include "support/test_main.h"

#include <QTest>
#include <cstdint>
#include <vector>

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

private:
    static constexpr int kBufferSize = 512 * 1024;
};

QORVEL_TEST(MemoryPagesTest)
#include "memory_pages_test.moc"
