#pragma once
// The background pictures, recognised by their content rather than their names, and bounded in size: the size
// is read from the header first, so a picture too large to hold is refused before anything is decoded.

#include <QImage>
#include <QSize>
#include <QString>

namespace picturefile {

// The largest picture taken: a side of 10,000 pixels and 40 million pixels in all (160 MB decoded). The popup
// shows it a few hundred pixels wide; a camera's picture fits, a picture made to exhaust memory does not.
inline constexpr int kMaxSide = 10000;
inline constexpr qint64 kMaxPixels = 40'000'000;

enum class Problem {
    None,
    NotAPicture,  // missing, not a regular file, no known picture format, or it doesn't decode
    TooLarge,     // beyond the bounds above
};

struct Checked {
    Problem problem = Problem::NotAPicture;
    QSize size;    // from the header, when it could be read
    QImage image;  // the decoded picture when problem is None
};

// Reads the picture at `path` within the bounds.
Checked read(const QString& path);

}  // namespace picturefile
