#pragma once
// The update check's logic on plain bytes: line ends, the edition number at the start, and the outcome.

#include <QByteArray>
#include <QString>
#include <optional>

namespace versioncheck {

// Our edition: the number compared with the version file's, and its text in the messages.
inline constexpr char kOurEdition[] = "4.08";
// The version file is a few lines; anything much longer is not one.
inline constexpr qint64 kMaxVersionFileBytes = 64 * 1024;

enum class Outcome { UpToDate, NewerEdition, ConnectionError };

// The edition number the text begins with (spaces and tabs before it skipped, "." as the decimal point),
// or nothing when the text doesn't begin with one.
std::optional<double> leadingEdition(const QString& text);

// The text shown for a fetched version file: its Arabic code-page bytes with normalised line ends.
QString shownText(const QByteArray& body);

// What a fetch means. `replied` and `httpStatus` describe the transfer; a failed transfer, a status other
// than 2xx, an empty (or blank) reply and one not beginning with a number are connection errors.
Outcome classify(bool replied, int httpStatus, const QByteArray& body, double ourEdition);

}  // namespace versioncheck
