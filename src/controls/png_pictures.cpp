#include "controls/png_pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

class LazyPngIconEngine : public QIconEngine {
public:
    LazyPngIconEngine(const QString& pathPattern, QList<int> sides)
        : pattern_(pathPattern), sides_(std::move(sides)), cache_(std::make_shared<QMap<int, QPixmap>>())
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

    // The small pictures are painted again and again (the tray, title bars) and stay decoded. The large ones are
    // asked for only while a window is made, twice in a row, to be handed to the window manager: they are kept
    // until control returns to the event loop, not for the program's life.
    QPixmap decoded(int side)
    {
        auto it = cache_->find(side);
        if (it == cache_->end()) {
            it = cache_->insert(side, readPng(pattern_.arg(side)));
            if (side > kKeptSide && QCoreApplication::instance())
                QTimer::singleShot(0, QCoreApplication::instance(), [weak = std::weak_ptr(cache_)] {
                    if (const auto cache = weak.lock())
                        cache->removeIf([](const auto& entry) { return entry.key() > kKeptSide; });
                });
        }
        return *it;
    }

    static constexpr int kKeptSide = 32;

    QString pattern_;
    QList<int> sides_;
    std::shared_ptr<QMap<int, QPixmap>> cache_;  // shared by clones: the same files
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
