#pragma once
// Picture files for tests of the picture reader: a small real JPEG, and a PNG that tells any size in its header
// while holding almost nothing (a real 20000 x 20000 picture would take 1.6 GB to make).

#include <QByteArray>

namespace testsupport {

// A 64 x 48 JPEG of one colour.
QByteArray jpegBytes();
// A PNG whose header says `width` x `height`, with a few bytes of picture data: enough for a reader to learn the
// size, never enough to draw it.
QByteArray pngHeaderOfSize(quint32 width, quint32 height);

}  // namespace testsupport
