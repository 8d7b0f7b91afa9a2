#include "controls/png_pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace {

class LazyPngIconEngine : public QIconEngine {
public:
    LazyPngIconEngine(const QString& pathPattern, QList<int> sides) : pattern_(pathPattern), sides_(std::move(sides))
    {
        std::sort(sides_.begin(), sides_.end());
    }

    QIconEngine* clone() const override { return new LazyPngIconEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : sides_)
            sizes << QSize(side, side);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = sideFor(size);
        return QSize(side, side).scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap picture = decoded(sideFor(size));
        if (picture.isNull())
            return picture;
        if (picture.size() != size)
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qApp) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    bool isNull() override { return sides_.isEmpty(); }

private:
    // The smallest file at least as large as asked (sharper when scaled down), else the largest.
    int sideFor(const QSize& size) const
    {
        const int wanted = std::max(size.width(), size.height());
        for (int side : sides_) {
            if (side >= wanted)
                return side;
        }
        return sides_.isEmpty() ? 0 : sides_.last();
    }

    QPixmap decoded(int side)
    {
        auto it = cache_.find(side);
        if (it == cache_.end())
            it = cache_.insert(side, readPng(pattern_.arg(side)));
        return *it;
    }

    QString pattern_;
    QList<int> sides_;
    QMap<int, QPixmap> cache_;
};

}  // namespace

QImage readPngImage(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);  // the built-in PNG reader, no plugin asked
    return reader.read();
}

QPixmap readPng(const QString& path)
{
    return QPixmap::fromImage(readPngImage(path));
}

QIcon pngIcon(const QString& pathPattern, const QList<int>& sides)
{
    return QIcon(new LazyPngIconEngine(pathPattern, sides));
}
