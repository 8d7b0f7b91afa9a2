#include "core/picture_file.h"

#include "core/file_io.h"

#include <QImageReader>

namespace picturefile {

Checked read(const QString& path)
{
    Checked checked;
    if (!fileio::isRegularFile(path))  // a FIFO would hold the reader for ever
        return checked;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return checked;
    checked.size = reader.size();  // the header only
    if (!checked.size.isValid() || checked.size.isEmpty())
        return checked;
    if (checked.size.width() > kMaxSide || checked.size.height() > kMaxSide ||
        qint64(checked.size.width()) * checked.size.height() > kMaxPixels) {
        checked.problem = Problem::TooLarge;
        return checked;
    }
    // Qt's own cap would refuse the largest pictures allowed here.
    reader.setAllocationLimit(int(kMaxPixels * 4 / (1024 * 1024)) + 1);
    checked.image = reader.read();
    checked.problem = checked.image.isNull() ? Problem::NotAPicture : Problem::None;
    return checked;
}

}  // namespace picturefile
