#include "controls/command_button.h"

#include "controls/colour.h"
#include "controls/command_properties.h"
#include "controls/twips.h"
#include "core/value_of.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QRegion>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

using colour::Bgr;

constexpr Bgr kSystemButtonFace{0x8000000F};
constexpr Bgr kSystemButtonText{0x80000012};
constexpr Bgr kWhite{0xFFFFFF};
constexpr Bgr kDefaultOutline{0x000000};
constexpr Bgr kOutline = Bgr::fromRgb(120, 120, 120);
constexpr Bgr kEngravedText = Bgr::fromRgb(130, 130, 130);
constexpr int kDefaultMargin = 10;
const char* const kDefaultCaption = "Lumo";

// Where each Windows system colour index finds its colour in a Qt palette.
struct SystemColourRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
constexpr std::array<SystemColourRole, 31> kSystemColours{{
    {QPalette::Active, QPalette::Button},             // 0 scroll bar
    {QPalette::Active, QPalette::Dark},               // 1 desktop
    {QPalette::Active, QPalette::Highlight},          // 2 active caption
    {QPalette::Inactive, QPalette::Highlight},        // 3 inactive caption
    {QPalette::Active, QPalette::Window},             // 4 menu
    {QPalette::Active, QPalette::Base},               // 5 window
    {QPalette::Active, QPalette::Shadow},             // 6 window frame
    {QPalette::Active, QPalette::WindowText},         // 7 menu text
    {QPalette::Active, QPalette::Text},               // 8 window text
    {QPalette::Active, QPalette::HighlightedText},    // 9 caption text
    {QPalette::Active, QPalette::Window},             // 10 active border
    {QPalette::Inactive, QPalette::Window},           // 11 inactive border
    {QPalette::Active, QPalette::Dark},               // 12 application workspace
    {QPalette::Active, QPalette::Highlight},          // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},    // 14 highlighted text
    {QPalette::Active, QPalette::Button},             // 15 button face
    {QPalette::Active, QPalette::Dark},               // 16 button shadow
    {QPalette::Disabled, QPalette::Text},             // 17 grey text
    {QPalette::Active, QPalette::ButtonText},         // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText},  // 19 inactive caption text
    {QPalette::Active, QPalette::Light},              // 20 button highlight
    {QPalette::Active, QPalette::Shadow},             // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},           // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},        // 23 tooltip text
    {QPalette::Active, QPalette::ToolTipBase},        // 24 tooltip background
    {QPalette::Active, QPalette::Button},             // 25 (unused index)
    {QPalette::Active, QPalette::Link},               // 26 hot-tracked item
    {QPalette::Active, QPalette::Highlight},          // 27 gradient of the active caption
    {QPalette::Inactive, QPalette::Highlight},        // 28 gradient of the inactive caption
    {QPalette::Active, QPalette::Highlight},          // 29 highlighted menu item
    {QPalette::Active, QPalette::Window},             // 30 menu bar
}};

QColor qColour(Bgr c)
{
    return ResolveColor(c).toQColor();
}

int mouseButtonCode(Qt::MouseButton b)
{
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

int mouseButtonsCode(Qt::MouseButtons bs)
{
    return (bs.testFlag(Qt::LeftButton) ? 1 : 0) | (bs.testFlag(Qt::RightButton) ? 2 : 0) |
           (bs.testFlag(Qt::MiddleButton) ? 4 : 0);
}

int shiftCode(Qt::KeyboardModifiers m)
{
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

// The Windows virtual-key code of a key, which is what KeyDown and KeyUp report.
int virtualKeyCode(const QKeyEvent* e)
{
    if (QGuiApplication::platformName() == QLatin1String("windows") && e->nativeVirtualKey() != 0) {
        return int(e->nativeVirtualKey());
    }
    const int key = e->key();
    if (e->modifiers().testFlag(Qt::KeypadModifier)) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            return 96 + (key - Qt::Key_0);
        }
        switch (key) {
            case Qt::Key_Asterisk:
                return 106;
            case Qt::Key_Plus:
                return 107;
            case Qt::Key_Minus:
                return 109;
            case Qt::Key_Period:
                return 110;
            case Qt::Key_Slash:
                return 111;
            default:
                break;
        }
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space) {
        return key;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return 112 + (key - Qt::Key_F1);
    }
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Meta:
            return 91;
        case Qt::Key_Menu:
            return 93;
        case Qt::Key_NumLock:
            return 144;
        case Qt::Key_ScrollLock:
            return 145;
        case Qt::Key_Semicolon:
            return 186;
        case Qt::Key_Equal:
            return 187;
        case Qt::Key_Comma:
            return 188;
        case Qt::Key_Minus:
            return 189;
        case Qt::Key_Period:
            return 190;
        case Qt::Key_Slash:
            return 191;
        case Qt::Key_QuoteLeft:
            return 192;
        case Qt::Key_BracketLeft:
            return 219;
        case Qt::Key_Backslash:
            return 220;
        case Qt::Key_BracketRight:
            return 221;
        case Qt::Key_Apostrophe:
            return 222;
        default:
            return 0;
    }
}

Qt::CursorShape cursorShape(int mousePointer)
{
    switch (mousePointer) {
        case 2:
            return Qt::CrossCursor;
        case 3:
            return Qt::IBeamCursor;
        case 5:
        case 15:
            return Qt::SizeAllCursor;
        case 6:
            return Qt::SizeBDiagCursor;
        case 7:
            return Qt::SizeVerCursor;
        case 8:
            return Qt::SizeFDiagCursor;
        case 9:
            return Qt::SizeHorCursor;
        case 10:
            return Qt::UpArrowCursor;
        case 11:
            return Qt::WaitCursor;
        case 12:
            return Qt::ForbiddenCursor;
        case 13:
            return Qt::BusyCursor;
        case 14:
            return Qt::WhatsThisCursor;
        default:
            return Qt::ArrowCursor;
    }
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

// The window shape: the client area with corners rounded by 4 x 4 ellipses, the outline's outer edge.
QRegion roundedRegion(const QSize& size)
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

// What assistive technology sees of the button: a push button named by its caption that can be pressed.
class CommandAccessible : public QAccessibleWidget {
public:
    explicit CommandAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) {
            s = static_cast<const Command*>(widget())->Caption();
        }
        return s;
    }
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.pressed = static_cast<const Command*>(widget())->state() == Command::Pressed;
        return st;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) {
            names.prepend(pressAction());
        }
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && widget()->isEnabled()) {
            QMetaObject::invokeMethod(widget(), "Click");
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* commandAccessibleFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("Command") && object && object->isWidgetType()) {
        return new CommandAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

// ---- plain functions

Bgr ResolveColor(Bgr c)
{
    if (!c.isSystemColour()) {
        return c;
    }
    const std::uint32_t index = c.value() & 0xFFFFFF;
    if (index >= kSystemColours.size()) {
        return Bgr(0);  // the system answers black for an index it doesn't know
    }
    const QPalette palette =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette() : QPalette();
    const SystemColourRole& r = kSystemColours[index];
    return Bgr::fromQColor(palette.color(r.group, r.role));
}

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

CommandPictureLayout PlaceCommandPicture(QSize picture, int alignment, int leftMargin, int rightMargin, int topMargin,
                                         int W, int H, const CommandPictureLayout& previous)
{
    CommandPictureLayout out = previous;
    if (picture.isEmpty()) {
        out.text = {2, 2, W - 2, H - 2};
        return out;
    }
    const int iw = picture.width();
    const int ih = picture.height();
    out.text.bottom = H - 2;
    switch (alignment) {
        case Command::PictureLeft:
            out.picture = QPoint(leftMargin, (H - ih) / 2);
            out.text.left = leftMargin + iw + 2;
            out.text.top = 2;
            out.text.right = W - 2;
            break;
        case Command::PictureRight:
            out.picture = QPoint(W - rightMargin - iw, (H - ih) / 2);
            out.text.left = 2;
            out.text.top = 2;
            out.text.right = out.picture.x() - 2;
            break;
        case Command::PictureTop:
            out.picture = QPoint((W - iw) / 2, topMargin);
            out.text.left = 2;
            out.text.top = topMargin + 2 + ih;
            out.text.right = W - 2;
            break;
        default:
            out.picture = QPoint(0, 0);
            break;
    }
    return out;
}

QPoint CommandCaptionOrigin(const CommandTextArea& area, int tw, int th, int p)
{
    // C++ division truncates toward zero, so a caption wider than the area starts left of it.
    return QPoint(area.left + (area.right - area.left - tw) / 2 + p, area.top + (area.bottom - area.top - th) / 2 + p);
}

int ScaleUnitsCode(const QString& name)
{
    static const std::array<const char*, 8> names{"User",      "Twip", "Point",      "Pixel",
                                                  "Character", "Inch", "Millimeter", "Centimeter"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == QLatin1String(names[i])) {
            return int(i);
        }
    }
    return 0;
}

QPointF PixelsToScaleUnits(QPointF px, int code)
{
    constexpr double perPixel = twips::kPerPixel;
    constexpr double inchesPerPixel = perPixel / twips::kPerInch;
    switch (code) {
        case 1:
            return px * perPixel;
        case 2:
            return px * (perPixel / 20.0);  // 20 twips a point
        case 4:
            // A character cell is 120 twips wide and 240 twips high.
            return QPointF(px.x() * perPixel / 120.0, px.y() * perPixel / 240.0);
        case 5:
            return px * inchesPerPixel;
        case 6:
            return px * (inchesPerPixel * 25.4);
        case 7:
            return px * (inchesPerPixel * 2.54);
        default:
            // Pixels, and a user scale we can't know: the button's own drawing unit.
            return px;
    }
}

// ---- the control

struct Command::Private {
    QString spokenName;  // what a screen reader says when the caption is a letter, a picture or nothing
    Bgr backColor = kSystemButtonFace;
    Bgr foreColor{0};
    Bgr focusColor = kSystemButtonFace;
    Bgr lightColor = kWhite;
    bool useLightColor = true;
    int backStyle = 0;
    QString caption = QString::fromLatin1(kDefaultCaption);
    QPixmap picture;
    int pictureAlignment = PictureLeft;
    int leftMargin = kDefaultMargin;
    int rightMargin = kDefaultMargin;
    int topMargin = kDefaultMargin;
    int mousePointer = 0;
    QPixmap mouseIcon;
    bool isDefault = false;
    QString scaleUnits = QStringLiteral("Twip");
    int scaleCode = 1;

    State state = Normal;
    bool hasFocus = false;
    bool followingPointer = true;         // off from a press to the release: the pressed look stays wherever it goes
    bool releaseEndsDoubleClick = false;  // the release after a double click brings no second Click
    int lastButton = 0;
    int lastShift = 0;
    QPointF lastPosition;
    CommandPictureLayout layout;
};

Command::Command(QWidget* parent) : QWidget(parent), d(new Private)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(commandAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(d->spokenName.isEmpty() ? d->caption : d->spokenName);
    setMask(roundedRegion(size()));
    redraw();
}

Command::~Command()
{
    delete d;
}

Bgr Command::BackColor() const
{
    return d->backColor;
}

void Command::setBackColor(Bgr c)
{
    d->focusColor = ShadeColor(ResolveColor(c), 30);
    d->backColor = c;
    redraw();
}

Bgr Command::ForeColor() const
{
    return d->foreColor;
}

void Command::setForeColor(Bgr c)
{
    d->foreColor = c;
    redraw();
}

Bgr Command::FocusColor() const
{
    return d->focusColor;
}

void Command::setFocusColor(Bgr c)
{
    d->focusColor = c;
    update();
}

Bgr Command::LightColor() const
{
    return d->lightColor;
}

void Command::setLightColor(Bgr c)
{
    d->lightColor = c;
    redraw();
}

bool Command::UseLightColor() const
{
    return d->useLightColor;
}

void Command::setUseLightColor(bool on)
{
    d->useLightColor = on;
    redraw();
}

int Command::BackStyle() const
{
    return d->backStyle;
}

void Command::setBackStyle(int style)
{
    d->backStyle = style;
    redraw();
}

void Command::setSpokenName(const QString& name)
{
    d->spokenName = name;
    setAccessibleName(name.isEmpty() ? d->caption : name);
}

QString Command::Caption() const
{
    return d->caption;
}

void Command::setCaption(const QString& text)
{
    d->caption = text;
    setAccessibleName(d->spokenName.isEmpty() ? text : d->spokenName);
    updateGeometry();
    redraw();
}

QPixmap Command::Picture() const
{
    return d->picture;
}

void Command::setPicture(const QPixmap& picture)
{
    d->picture = picture;
    updateGeometry();
    redraw();
}

int Command::PictureAlignment() const
{
    return d->pictureAlignment;
}

void Command::setPictureAlignment(int alignment)
{
    d->pictureAlignment = alignment;
    redraw();
}

int Command::LeftMargin() const
{
    return d->leftMargin;
}

void Command::setLeftMargin(int px)
{
    d->leftMargin = px;
    redraw();
}

int Command::RightMargin() const
{
    return d->rightMargin;
}

void Command::setRightMargin(int px)
{
    d->rightMargin = px;
    redraw();
}

int Command::TopMargin() const
{
    return d->topMargin;
}

void Command::setTopMargin(int px)
{
    d->topMargin = px;
    redraw();
}

int Command::MousePointer() const
{
    return d->mousePointer;
}

void Command::setMousePointer(int shape)
{
    d->mousePointer = shape;
    applyMousePointer();
}

QPixmap Command::MouseIcon() const
{
    return d->mouseIcon;
}

void Command::setMouseIcon(const QPixmap& icon)
{
    d->mouseIcon = icon;
    applyMousePointer();
}

bool Command::isDefault() const
{
    return d->isDefault;
}

void Command::setDefault(bool on)
{
    d->isDefault = on;
    redraw();
}

QString Command::scaleUnits() const
{
    return d->scaleUnits;
}

void Command::setScaleUnits(const QString& name)
{
    d->scaleUnits = name;
    d->scaleCode = ScaleUnitsCode(name);
    redraw();
}

Command::State Command::state() const
{
    return d->state;
}

QSize Command::sizeHint() const
{
    const QFontMetrics fm(font());
    int w = fm.horizontalAdvance(d->caption) + 24;
    int h = std::max(fm.height() + 12, 25);
    if (!d->picture.isNull()) {
        const QSize pic = d->picture.deviceIndependentSize().toSize();
        if (d->pictureAlignment == PictureTop) {
            w = std::max(w, pic.width() + 8);
            h += d->topMargin + pic.height();
        } else {
            w += pic.width() + std::max(d->leftMargin, d->rightMargin);
            h = std::max(h, pic.height() + 8);
        }
    }
    return QSize(w, h);
}

QSize Command::minimumSizeHint() const
{
    return QSize(12, 12);
}

void Command::saveProperties(CommandProperties& store) const
{
    const QFont containerFont = parentWidget() ? parentWidget()->font() : QApplication::font(this);
    store.write(QStringLiteral("BackColor"), uint(d->backColor.value()), uint(kSystemButtonFace.value()));
    store.write(QStringLiteral("ForeColor"), uint(d->foreColor.value()), uint(kSystemButtonText.value()));
    store.write(QStringLiteral("Enabled"), isEnabled(), true);
    store.write(QStringLiteral("Font"), font(), containerFont);
    store.write(QStringLiteral("Caption"), d->caption, QString::fromLatin1(kDefaultCaption));
    store.write(QStringLiteral("MouseIcon"), d->mouseIcon, QPixmap());
    store.write(QStringLiteral("MousePointer"), int(qint16(d->mousePointer)), 0);
    store.write(QStringLiteral("FocusColor"), uint(d->focusColor.value()), uint(kSystemButtonFace.value()));
    store.write(QStringLiteral("PictureAlignment"), d->pictureAlignment, int(PictureLeft));
    store.write(QStringLiteral("Picture"), d->picture, QPixmap());
    store.write(QStringLiteral("LeftMargin"), int(qint16(d->leftMargin)), kDefaultMargin);
    store.write(QStringLiteral("RightMargin"), int(qint16(d->rightMargin)), kDefaultMargin);
    store.write(QStringLiteral("TopMargin"), int(qint16(d->topMargin)), kDefaultMargin);
    store.write(QStringLiteral("LightColor"), uint(d->lightColor.value()), uint(kWhite.value()));
    store.write(QStringLiteral("UseLightColor"), d->useLightColor, true);
    store.write(QStringLiteral("BackStyle"), d->backStyle, 0);
}

void Command::loadProperties(const CommandProperties& store)
{
    // Colours go straight into place: a loaded back colour does not derive the focus colour.
    d->backColor = Bgr(store.read(QStringLiteral("BackColor"), uint(kSystemButtonFace.value())).toUInt());
    d->foreColor = Bgr(store.read(QStringLiteral("ForeColor"), uint(kSystemButtonText.value())).toUInt());
    setEnabled(store.read(QStringLiteral("Enabled"), true).toBool());
    // Without a saved font the button keeps following its holder's font.
    setFont(store.contains(QStringLiteral("Font")) ? store.read(QStringLiteral("Font"), QFont()).value<QFont>()
                                                   : QFont());
    d->caption = store.read(QStringLiteral("Caption"), QString::fromLatin1(kDefaultCaption)).toString();
    d->mouseIcon = store.read(QStringLiteral("MouseIcon"), QPixmap()).value<QPixmap>();
    d->mousePointer = store.read(QStringLiteral("MousePointer"), 0).toInt();
    d->focusColor = Bgr(store.read(QStringLiteral("FocusColor"), uint(kSystemButtonFace.value())).toUInt());
    d->pictureAlignment = store.read(QStringLiteral("PictureAlignment"), int(PictureLeft)).toInt();
    d->picture = store.read(QStringLiteral("Picture"), QPixmap()).value<QPixmap>();
    d->leftMargin = store.read(QStringLiteral("LeftMargin"), kDefaultMargin).toInt();
    d->rightMargin = store.read(QStringLiteral("RightMargin"), kDefaultMargin).toInt();
    d->topMargin = store.read(QStringLiteral("TopMargin"), kDefaultMargin).toInt();
    d->lightColor = Bgr(store.read(QStringLiteral("LightColor"), uint(kWhite.value())).toUInt());
    d->useLightColor = store.read(QStringLiteral("UseLightColor"), true).toBool();
    d->backStyle = store.read(QStringLiteral("BackStyle"), 0).toInt();
    setAccessibleName(d->spokenName.isEmpty() ? d->caption : d->spokenName);
    applyMousePointer();
    updateGeometry();
    redraw();
}

void Command::redraw()
{
    placePicture();
    update();
}

void Command::placePicture()
{
    const QSize picture = d->picture.isNull() ? QSize() : d->picture.deviceIndependentSize().toSize();
    d->layout = PlaceCommandPicture(picture, d->pictureAlignment, d->leftMargin, d->rightMargin, d->topMargin,
                                    width() - 1, height() - 1, d->layout);
}

void Command::applyMousePointer()
{
    if (d->mousePointer == 0 || (d->mousePointer == 99 && d->mouseIcon.isNull())) {
        unsetCursor();
    } else if (d->mousePointer == 99) {
        setCursor(QCursor(d->mouseIcon));
    } else {
        setCursor(cursorShape(d->mousePointer));
    }
}

void Command::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int W = width() - 1;
    const int H = height() - 1;
    const CommandFaceColours c = CommandColoursFor(d->backColor, d->state, H);

    painter.fillRect(rect(), qColour(d->backColor));
    if (d->backStyle == 0) {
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

    roundedOutline(painter, 0, 0, W, H, 2, (d->isDefault ? kDefaultOutline : kOutline).toQColor());

    const int p = d->state == Pressed ? 1 : 0;
    if (!d->caption.isEmpty()) {
        const QFontMetricsF fm(font());
        const int tw = int(std::lround(fm.horizontalAdvance(d->caption)));
        const int th = int(std::lround(fm.height()));
        const QPoint o = CommandCaptionOrigin(d->layout.text, tw, th, p);
        QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(d->caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        painter.setFont(font());
        const auto draw = [&](int x, int y, const QColor& colour) {
            painter.setPen(colour);
            painter.drawText(QRectF(x, y, tw, th), d->caption, option);
        };
        if (!isEnabled()) {
            draw(o.x() + 1, o.y() + 1, kWhite.toQColor());
            draw(o.x(), o.y(), kEngravedText.toQColor());
        } else if (d->useLightColor) {
            const bool swapped = d->state != Normal;
            const QColor halo = qColour(swapped ? d->foreColor : d->lightColor);
            const QColor text = qColour(swapped ? d->lightColor : d->foreColor);
            for (int i = -1; i <= 1; ++i) {
                for (int j = -1; j <= 1; ++j) {
                    draw(o.x() + i, o.y() + j, halo);
                }
            }
            draw(o.x(), o.y(), text);
        } else {
            draw(o.x(), o.y(), qColour(d->foreColor));
        }
    }

    if (d->hasFocus) {
        // The ring in the focus colour, and inside it a dashed band that stands out from any face: the ring alone,
        // a shade of the face, is hard to see.
        roundedOutline(painter, 3, 3, W - 3, H - 3, 1, qColour(d->focusColor));
        dashedBand(painter, 4, 4, W - 4, H - 4, focusMarkColour(c.base.toQColor(), qColour(d->foreColor)));
    }

    // The picture lies over everything, as a child element would.
    if (!d->picture.isNull()) {
        painter.drawPixmap(d->layout.picture + QPoint(p, p), d->picture);
    }
}

void Command::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    setMask(roundedRegion(size()));
    redraw();
}

void Command::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    d->scaleCode = ScaleUnitsCode(d->scaleUnits);
    if (d->followingPointer) {
        followPointer(underMouse());
    }
    redraw();
}

void Command::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden button gets no release and no leave: start afresh when it shows again.
    d->followingPointer = true;
    d->releaseEndsDoubleClick = false;
    d->state = Normal;
}

void Command::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
        case QEvent::EnabledChange:
            // The system finds no disabled window under the pointer, so a disabled button never hovers.
            if (!isEnabled()) {
                d->followingPointer = true;
                d->state = Normal;
            } else {
                followPointer(underMouse());
            }
            redraw();
            break;
        case QEvent::FontChange:
            updateGeometry();
            redraw();
            break;
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
            redraw();
            break;
        default:
            break;
    }
}

void Command::followPointer(bool inside)
{
    inside = inside && isEnabled();
    if (inside && d->state != Hover) {
        d->state = Hover;
        redraw();
    } else if (!inside && d->state == Hover) {
        d->state = Normal;
        redraw();
    }
}

void Command::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (d->followingPointer) {
        followPointer(true);
    }
}

void Command::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (d->followingPointer) {
        followPointer(false);
    }
}

void Command::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    d->hasFocus = true;
    redraw();
}

void Command::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    d->hasFocus = false;
    redraw();
}

void Command::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
    takeFocusRing();
    redraw();
}

void Command::takeFocusRing()
{
    // A window that is not active (the reminder popup never is) gets no focus events, so the button that
    // loses the focus would keep its ring: the ring moves here from any other button of the window.
    for (Command* other : window()->findChildren<Command*>()) {
        if (other != this && other->d->hasFocus) {
            other->d->hasFocus = false;
            other->redraw();
        }
    }
    d->hasFocus = true;
}

void Command::press(int button, int shift, QPointF at)
{
    d->followingPointer = false;
    if (button == 1) {
        takeFocusRing();
        d->state = Pressed;
        redraw();
    }
    d->lastButton = button;
    d->lastShift = shift;
    d->lastPosition = at;
    const QPointF u = PixelsToScaleUnits(at, d->scaleCode);
    emit MouseDown(button, shift, float(u.x()), float(u.y()));
}

void Command::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    press(mouseButtonCode(event->button()), shiftCode(event->modifiers()), event->position());
}

void Command::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click: the first press again, and its release brings no second Click.
    event->accept();
    d->releaseEndsDoubleClick = true;
    press(d->lastButton, d->lastShift, d->lastPosition);
}

void Command::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF at = event->position();
    const bool inside = rect().contains(at.toPoint());
    const bool endsDoubleClick = std::exchange(d->releaseEndsDoubleClick, false);
    d->followingPointer = true;
    d->state = Hover;
    followPointer(inside);
    redraw();

    QPointer<Command> alive(this);
    const QPointF u = PixelsToScaleUnits(at, d->scaleCode);
    emit MouseUp(mouseButtonCode(event->button()), shiftCode(event->modifiers()), float(u.x()), float(u.y()));
    // The click notification: every button released over the button; only a left-button press makes it a Click.
    if (alive && inside && event->buttons() == Qt::NoButton && !endsDoubleClick && d->lastButton == 1) {
        emit Click();
    }
}

void Command::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF u = PixelsToScaleUnits(event->position(), d->scaleCode);
    emit MouseMove(mouseButtonsCode(event->buttons()), shiftCode(event->modifiers()), float(u.x()), float(u.y()));
}

void Command::keyPressEvent(QKeyEvent* event)
{
    int keyCode = virtualKeyCode(event);
    int shift = shiftCode(event->modifiers());
    QPointer<Command> alive(this);
    emit KeyDown(keyCode, shift);
    if (!alive) {
        return;
    }
    // The holder's handler may have changed the key code: Enter is judged after it.
    const bool enter = keyCode == 13;
    if (enter) {
        emit Click();
        if (!alive) {
            return;
        }
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).unicode() != 0x7F) {
        int keyAscii = text.at(0).unicode();
        emit KeyPress(keyAscii);
        if (!alive) {
            return;
        }
    }
    // Keys the button has no use for go on to its window (Escape closes a dialog, shortcuts work).
    if (enter || event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void Command::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat()) {
        // A held key repeats KeyDown and KeyPress; KeyUp comes once, when it is let go.
        event->accept();
        return;
    }
    int keyCode = virtualKeyCode(event);
    int shift = shiftCode(event->modifiers());
    emit KeyUp(keyCode, shift);
}
