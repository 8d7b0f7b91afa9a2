#include "controls/command_face.h"

#include "controls/system_colours.h"
#include "core/value_of.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

using colour::Bgr;

constexpr Bgr kWhite{0xFFFFFF};
constexpr Bgr kOutline = Bgr::fromRgb(120, 120, 120);
constexpr Bgr kEngravedText = Bgr::fromRgb(130, 130, 130);

QColor qColour(Bgr c)
{
    return ResolveColor(c).toQColor();
}

// A one-pixel horizontal or vertical line, both ends included.
void hline(QPainter& p, int x1, int x2, int y, const QColor& c)
{
    if (x2 >= x1) {
        p.fillRect(QRect(x1, y, x2 - x1 + 1, 1), c);
    }
}

void vline(QPainter& p, int x, int y1, int y2, const QColor& c)
{
    if (y2 >= y1) {
        p.fillRect(QRect(x, y1, 1, y2 - y1 + 1), c);
    }
}

// A one-pixel rectangle outline over (x1, y1)-(x2, y2) whose corners are cut by `inset` pixels along each edge
// and closed by a diagonal staircase: inset 2 draws a 5 x 5 corner ellipse, inset 1 a 3 x 3 one.
void roundedOutline(QPainter& p, int x1, int y1, int x2, int y2, int inset, const QColor& c)
{
    hline(p, x1 + inset, x2 - inset, y1, c);
    hline(p, x1 + inset, x2 - inset, y2, c);
    vline(p, x1, y1 + inset, y2 - inset, c);
    vline(p, x2, y1 + inset, y2 - inset, c);
    for (int i = 1; i < inset; ++i) {
        const int j = inset - i;
        p.fillRect(QRect(x1 + i, y1 + j, 1, 1), c);
        p.fillRect(QRect(x2 - i, y1 + j, 1, 1), c);
        p.fillRect(QRect(x1 + i, y2 - j, 1, 1), c);
        p.fillRect(QRect(x2 - i, y2 - j, 1, 1), c);
    }
}

// A dashed rectangle two pixels wide whose outer edge is (x1, y1)-(x2, y2): dashes of two pixels, two apart.
void dashedBand(QPainter& p, int x1, int y1, int x2, int y2, const QColor& c)
{
    for (int x = x1; x <= x2; ++x) {
        if ((x - x1) / 2 % 2 == 0) {
            p.fillRect(QRect(x, y1, 1, 2), c);
            p.fillRect(QRect(x, y2 - 1, 1, 2), c);
        }
    }
    for (int y = y1; y <= y2; ++y) {
        if ((y - y1) / 2 % 2 == 0) {
            p.fillRect(QRect(x1, y, 2, 1), c);
            p.fillRect(QRect(x2 - 1, y, 2, 1), c);
        }
    }
}

// The WCAG relative luminance of a colour, 0 (black) to 1 (white).
double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The focus mark's colour: the caption's, which the design made to stand out from the face; black or white when
// it does not (3:1, what a focus indicator needs).
QColor focusMarkColour(const QColor& face, const QColor& caption)
{
    if (contrast(face, caption) >= 3.0) {
        return caption;
    }
    return contrast(face, Qt::black) >= contrast(face, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

void paintCaption(QPainter& painter, const CommandLook& look, const CommandTextArea& area)
{
    const QFontMetricsF fm(look.font);
    const int tw = int(std::lround(fm.horizontalAdvance(look.caption)));
    const int th = int(std::lround(fm.height()));
    const QPoint o = CommandCaptionOrigin(area, tw, th, look.state == Command::Pressed ? 1 : 0);
    QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(look.caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter.setFont(look.font);
    const auto draw = [&](int x, int y, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(QRectF(x, y, tw, th), look.caption, option);
    };
    if (!look.enabled) {
        draw(o.x() + 1, o.y() + 1, kWhite.toQColor());
        draw(o.x(), o.y(), kEngravedText.toQColor());
    } else if (look.useLightColor) {
        const bool swapped = look.state != Command::Normal;
        const QColor halo = qColour(swapped ? look.foreColor : look.lightColor);
        const QColor text = qColour(swapped ? look.lightColor : look.foreColor);
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                draw(o.x() + i, o.y() + j, halo);
            }
        }
        draw(o.x(), o.y(), text);
    } else {
        draw(o.x(), o.y(), qColour(look.foreColor));
    }
}

}  // namespace

Bgr ShadeColor(Bgr c, int k)
{
    const auto channel = [&](int shift) { return std::clamp(int((c.value() >> shift) & 0xFF) - k, 0, 255); };
    return Bgr::fromRgb(channel(0), channel(8), channel(16));
}

CommandFaceColours CommandColoursFor(Bgr backColor, Command::State state, int H)
{
    const Bgr b = ResolveColor(backColor);
    const float step = std::fabs(50.0f / (float(H) + 0.00001f));
    CommandFaceColours c{};
    if (state == Command::Pressed) {
        c.base = ShadeColor(b, 40);
        c.outerTopLeft = ShadeColor(c.base, 25);
        c.innerTopLeft = ShadeColor(c.base, 12);
        c.outerBottomRight = ShadeColor(c.base, -10);
        c.innerBottomRight = ShadeColor(c.base, -5);
        c.step = -step;
        return c;
    }
    c.base = ShadeColor(b, state == Command::Hover ? -35 : -20);
    c.outerTopLeft = ShadeColor(c.base, -10);
    c.innerTopLeft = ShadeColor(c.base, -5);
    c.outerBottomRight = ShadeColor(c.base, 60);
    c.innerBottomRight = ShadeColor(c.base, 55);
    c.step = step;
    return c;
}

Bgr CommandFaceRow(const CommandFaceColours& colours, int row)
{
    return ShadeColor(colours.base, int(roundHalfEven(double(row) * double(colours.step))));
}

QPoint CommandCaptionOrigin(const CommandTextArea& area, int tw, int th, int p)
{
    // C++ division truncates toward zero, so a caption wider than the area starts left of it.
    return QPoint(area.left + (area.right - area.left - tw) / 2 + p, area.top + (area.bottom - area.top - th) / 2 + p);
}

void paintCommandFace(QPainter& painter, QSize size, const CommandLook& look)
{
    const int W = size.width() - 1;
    const int H = size.height() - 1;
    const CommandFaceColours c = CommandColoursFor(look.backColor, look.state, H);

    painter.fillRect(QRect(QPoint(0, 0), size), qColour(look.backColor));
    if (look.backStyle == 0) {
        for (int i = 1; i <= H - 1; ++i) {
            hline(painter, 1, W - 1, i, CommandFaceRow(c, i).toQColor());
        }
    }

    const int r = W - 2;
    const int s = H - 2;
    hline(painter, 2, r, 1, c.outerTopLeft.toQColor());
    hline(painter, 2, r, 2, c.innerTopLeft.toQColor());
    vline(painter, 1, 2, s, c.outerTopLeft.toQColor());
    vline(painter, 2, 2, s, c.innerTopLeft.toQColor());
    hline(painter, 2, r, s, c.outerBottomRight.toQColor());
    hline(painter, 2, r, s - 1, c.innerBottomRight.toQColor());
    vline(painter, r, 2, s, c.outerBottomRight.toQColor());
    vline(painter, r - 1, 2, s, c.innerBottomRight.toQColor());

    roundedOutline(painter, 0, 0, W, H, 2, kOutline.toQColor());

    if (!look.caption.isEmpty()) {
        paintCaption(painter, look, CommandTextArea{2, 2, W - 2, H - 2});
    }

    if (look.focusRing) {
        // The ring in the focus colour, and inside it a dashed band that stands out from any face: the ring alone,
        // a shade of the face, is hard to see.
        roundedOutline(painter, 3, 3, W - 3, H - 3, 1, qColour(look.focusColor));
        dashedBand(painter, 4, 4, W - 4, H - 4, focusMarkColour(c.base.toQColor(), qColour(look.foreColor)));
    }
}

QRegion commandShape(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    if (w < 5 || h < 5) {
        return QRegion(0, 0, w, h);
    }
    QRegion region(0, 2, w, h - 4);
    region += QRegion(1, 1, w - 2, 1);
    region += QRegion(1, h - 2, w - 2, 1);
    region += QRegion(2, 0, w - 4, 1);
    region += QRegion(2, h - 1, w - 4, 1);
    return region;
}
