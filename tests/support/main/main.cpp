// The entry point of every test executable.
#include "support/test_main.h"

int main(int argc, char** argv)
{
    return testsupport::runAll(argc, argv);
}
