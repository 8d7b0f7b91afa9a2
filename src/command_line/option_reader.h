#pragma once
// The options of a terminal command (`--prayer-times`, `--hijri`): `--name value` or `--name=value`, `--help` or
// `-h` anywhere, and the command's own name, which asks nothing. Each command names its options that take a value
// and checks their values; the first problem ends the reading, as one line without its end.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace commandline {

struct OptionsRead {
    bool help = false;  // --help or -h was given
    QString problem;    // empty when every argument was understood
};

// Takes one option of those that have a value, with its value; gives the problem with the value, or nothing.
using OptionTaker = std::function<QString(const QString& name, const QString& value)>;

// Reads `arguments` (the program's name first) of `command`; every other argument must be one of `valued`.
OptionsRead readOptions(const QStringList& arguments, const QString& command, const QStringList& valued,
                        const OptionTaker& take);

// `--date`'s value, a day as YYYY-MM-DD, into `date`; the problem with it otherwise.
QString readDate(const QString& value, std::optional<QDate>& date);

}  // namespace commandline
