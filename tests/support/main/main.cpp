// The entry point of every test executable.
#include "core/runtime_module.h"
#include "support/test_main.h"

int main(int argc, char** argv)
{
    // The program's modules are built beside it, at the top of the build tree.
    runtimemodule::setSearchFolders({QStringLiteral(QORVEL_BUILD_DIR)});
    return testsupport::runAll(argc, argv);
}
