#pragma once
// One Qt Test executable per folder: each test class registers itself here and main() runs them all.

#include <QObject>
#include <functional>
#include <vector>

namespace testsupport {

using TestFactory = std::function<QObject*()>;
int registerTest(TestFactory factory);
int runAll(int argc, char** argv);

}  // namespace testsupport

// Put once at the end of a test .cpp file, after the class.
#define QORVEL_TEST(Class) \
    static const int qorvel_registered_##Class = testsupport::registerTest([] { return new Class; });
