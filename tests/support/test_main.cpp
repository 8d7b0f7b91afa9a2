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

// Runs every registered class. A first argument naming a class ("ScheduleTest") or a class and a function
// ("ScheduleTest::startChecks") runs just that; other arguments go to Qt Test as usual.
int runAll(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString onlyClass;
    QStringList args = QCoreApplication::arguments();
    if (args.size() > 1 && !args.at(1).startsWith(u'-') && args.at(1).front().isUpper()) {
        const QStringList parts = args.at(1).split(QStringLiteral("::"));
        onlyClass = parts.first();
        if (parts.size() > 1)
            args[1] = parts.at(1);
        else
            args.removeAt(1);
    }
    int failures = 0;
    bool ran = false;
    for (const auto& make : factories()) {
        std::unique_ptr<QObject> test(make());
        if (!onlyClass.isEmpty() && onlyClass != QLatin1String(test->metaObject()->className()))
            continue;
        ran = true;
        failures += QTest::qExec(test.get(), args);
    }
    if (!ran) {
        qWarning("No test class named %s", qPrintable(onlyClass));
        return 1;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace testsupport
