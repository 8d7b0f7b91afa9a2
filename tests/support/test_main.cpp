#include "support/test_main.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace testsupport {

static std::vector<TestFactory>& factories()
{
    static std::vector<TestFactory> list;
    return list;
}

int registerTest(TestFactory factory)
{
    factories().push_back(std::move(factory));
    return int(factories().size());
}

// Runs every registered class; the selected test functions and options of argv apply to each.
int runAll(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    for (const auto& make : factories()) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace testsupport
