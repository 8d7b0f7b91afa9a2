#pragma once
// The program's command line, decided before any application object exists. A command (`--prayer-times`) answers
// on the terminal and ends; `--help` lists the commands; otherwise every argument must be one of Qt's own options
// for the windows (-platform, -style, -display, -session, ...) and the windows start. Anything else is refused
// with one line on stderr and exit code 2, before a display is asked for.

#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <span>

namespace commandline {

// A command of the terminal. Its arguments (all of them, the program's name first) are its own to check.
struct Command {
    const char* name;                                                  // "--prayer-times"
    QString (*usage)();                                                // its part of --help, lines ending in '\n'
    int (*run)(int& argc, char** argv, const QStringList& arguments);  // prints its answer, gives the exit code
};

struct Decision {
    enum class Kind { StartWindows, RunCommand, ShowHelp, Refuse };
    Kind kind = Kind::StartWindows;
    const Command* command = nullptr;  // RunCommand
    QString problem;                   // Refuse: what is wrong, one line without its end
};

// What the arguments (the program's name first) ask for.
Decision decide(const QStringList& arguments, std::span<const Command> commands);

// The whole --help: the windows' own line, then each command's usage.
QString usage(std::span<const Command> commands);

// Acts on the decision: runs the command, prints the help or the refusal and gives the exit code; nothing when
// the windows should start.
std::optional<int> answer(int& argc, char** argv, std::span<const Command> commands);

// Text on a terminal stream, in the system's encoding.
void print(std::FILE* stream, const QString& text);

}  // namespace commandline
