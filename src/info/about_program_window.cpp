/*
 * Builds the about-the-program dialog in twips through the build helpers. The constructor calls
 * one private method per section and then adds an OK button that accepts the dialog. Pressing one
 * of the two site links puts the other into the Left state. The contacts button forwards to the
 * main window through main_ when one was given. The background picture is loaded once at
 * construction; paintEvent draws it stretched or, without it, a vertical gradient.
 */
#include "info/about_program_window.h"

#include "controls/command_button.h"
#include "controls/link_label.h"
#include "controls/png_pictures.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "controls/window_builder.h"
#include "core/web_browser.h"
#include "info/author_details.h"
#include "info/info_texts.h"
#include "info/info_widgets.h"
#include "info/wrapping_push_button.h"
#include "shell/main_window_link.h"

#include <QFile>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>

using build::windowsFont;

namespace {

// Both site links take these four colours through LinkLabel's colour setters, so the two look
// alike in every state.
const QColor kLinkDesign(64, 64, 64);
const QColor kLinkHover(255, 0, 0);
const QColor kLinkPressed(0, 0, 255);
const QColor kLinkLeft(0, 0, 0);

LinkLabel* addSiteLink(QWidget* parent, const char* name, const QString& host, const twips::Rect& designed,
                       const QRect& frameInside)
{
    auto* link = new LinkLabel(host, parent);
    link->setObjectName(QString::fromLatin1(name));
    link->setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    link->setAlignment(Qt::AlignCenter);
    link->setNormalColor(kLinkDesign);
    link->setHoverColor(kLinkHover);
    link->setPressedColor(kLinkPressed);
    link->setLeftColor(kLinkLeft);
    // A host name longer than the design's widens its link within the frame, around the same centre, and only
    // then takes a smaller font.
    const QRect place = designed.toPixels();
    // The font shrinks against the frame's inner width, not the designed width, so a link gets
    // smaller only when the whole frame cannot hold the host name. The height room is one line
    // plus 8 pixels.
    infowidgets::shrinkFontToFit(link, {host}, QSize(frameInside.width() - 4, place.height() + 8));
    QRect area = place;
    // Four pixels of slack are added to the text's advance. Example: with a designed width of 98
    // pixels and a host needing 130, the area widens to 130 (or to the frame's inner width if that
    // is smaller). It is re-centred on the design's centre, then pushed back inside the frame if
    // either edge spilled over.
    const int needed = link->fontMetrics().horizontalAdvance(host) + 4;
    if (needed > area.width()) {
        area.setWidth(qMin(needed, frameInside.width()));
        area.moveCenter(QPoint(place.center().x(), area.center().y()));
        if (area.left() < frameInside.left())
            area.moveLeft(frameInside.left());
        if (area.right() > frameInside.right())
            area.moveRight(frameInside.right());
    }
    build::placePixels(link, area);
    return link;
}

}  // namespace

program::program(const DataFolder&, MainWindowLink* main, QWidget* parent) : QDialog(parent), main_(main)
{
    build::toolWindow(this, tr(" عن البرنامج"), {3840, 5070});
    setFont(build::designFont());
    setObjectName(QStringLiteral("program"));
    initInfoResources();
    // A fixed place on the screen, not centred over the main window.
    move(twips::point(2985, 1710));
    // When the resource is absent, background_ stays a null pixmap and paintEvent falls back to
    // the gradient.
    if (QFile::exists(backgroundResource()))
        background_.load(backgroundResource());

    // These builders read the icon and texts from resources, which initInfoResources registered
    // above.
    buildHeader();
    buildContacts();
    buildLinks();
    buildCompletionDate();

    auto* ok = build::button(this, "LumoButtonV21", QStringLiteral("OK"), {1200, 4560, 1215, 375});
    connect(ok, &Command::Click, this, &QDialog::accept);
    build::answerEnter(this, ok);
}

void program::buildHeader()
{
    auto* band = new Shape(Shape::Kind::RoundedRectangle, this);
    band->setObjectName(QStringLiteral("Shape2"));
    band->setFill(QColor(192, 192, 255));
    band->setCornerRadius(10);
    build::place(band, {60, 120, 3900, 795});

    auto* name = build::label(this, "Label1", QStringLiteral("Qorvel "), {1155, 285, 2610, 375}, Qt::AlignCenter);
    name->setFont(windowsFont(QStringLiteral("Arial"), 15.75, true));
    name->setAutoFillBackground(true);
    QPalette namePalette = name->palette();
    namePalette.setColor(QPalette::WindowText, QColor(255, 128, 0));
    namePalette.setColor(QPalette::Window, QColor(255, 255, 192));
    name->setPalette(namePalette);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image2"));
    icon->setPixmap(readPng(QStringLiteral(":/icons/qorvel-48.png")));
    build::place(icon, {945, 45, 720, 720});

    auto* version = build::label(this, "Label2", tr("رقم الاصدار: 4.08"), {1425, 645, 1695, 255}, Qt::AlignCenter);
    version->setFont(windowsFont(QStringLiteral("MS Sans Serif"), 9.75));

    const QString thanks =
        tr("السلام عليكم ورحمة الله وبركاته...\n"
           "أشكركم على تنزيلكم للبرنامج وكل ما أطلبه \n"
           "منكم هو دعاء صالح لي ولوالديّ بالرحمة \n"
           "والمغفرة\n");
    auto* thanksBox =
        infowidgets::addReadOnlyText(this, "Text2", thanks, {330, 1035, 3135, 1095}, Qt::AlignRight, false);
    thanksBox->document()->setDocumentMargin(1);
    // The four lines fit without a scroll bar, whatever font the design's name is mapped to.
    infowidgets::shrinkFontToFit(thanksBox, thanks.split(u'\n'), thanksBox->contentsRect().size() - QSize(4, 4));
}

void program::buildContacts()
{
    build::label(this, "Label3", tr("تصميم  وبرمجة: ") + authordetails::name(), {960, 2280, 2655, 255});
    infowidgets::addCaption(this, "Label5", tr(" :للتواصل"), 2880, 2760, Qt::LeftToRight);

    const QStringList contacts = {authordetails::email(), tr("أو"), authordetails::msnAddress()};
    auto* contactBox = infowidgets::addReadOnlyText(this, "Text1", contacts.join(u'\n'), {720, 2520, 1875, 660},
                                                    Qt::AlignHCenter, false);
    // Without wrapping, each address stays on one line, so the font size is set by shrinkFontToFit
    // measuring whole lines.
    contactBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    contactBox->document()->setDocumentMargin(0);
    infowidgets::shrinkFontToFit(contactBox, contacts, contactBox->contentsRect().size() - QSize(2, 2));

    auto* orHere = new WrappingPushButton(tr("أو من هنا"), this);
    orHere->setObjectName(QStringLiteral("Command1"));
    build::place(orHere, {105, 2490, 540, 690});
    // main_ may be nullptr, the constructor's parameter having no check; the button then does
    // nothing.
    connect(orHere, &QPushButton::clicked, this, [this] {
        if (main_)
            main_->Command4_Click();
    });
}

void program::buildLinks()
{
    build::label(this, "Label4", tr("لزيارة الموقع والحصول على المزيد من البرامج"), {330, 3240, 3135, 255});

    auto* frame = new Shape(Shape::Kind::Rectangle, this);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setBorder(Qt::black, 3);
    build::place(frame, {720, 3510, 2355, 615});

    // The 3-pixel inset on each side matches the frame's border width, so links placed within it
    // stay off the border.
    const QRect frameInside = build::designGeometry(frame).adjusted(3, 3, -3, -3);
    Label12_ = addSiteLink(this, "Label12", authordetails::siteCaption(), {1200, 3585, 1470, 210}, frameInside);
    Label7_ = addSiteLink(this, "Label7", authordetails::site2Caption(), {1110, 3870, 1650, 225}, frameInside);
    // Pressing one link turns the other black, even while it shows its hover colour.
    connect(Label12_, &LinkLabel::pressed, this, [this] { Label7_->setState(LinkLabel::State::Left); });
    connect(Label7_, &LinkLabel::pressed, this, [this] { Label12_->setState(LinkLabel::State::Left); });
    // Each link opens its site's home, which is scheme, host and port only, not the full
    // configured address.
    connect(Label12_, &LinkLabel::clicked, this, [] { webbrowser::open(authordetails::siteHome()); });
    connect(Label7_, &LinkLabel::clicked, this, [] { webbrowser::open(authordetails::site2Home()); });

    auto* line = new Shape(Shape::Kind::HorizontalLine, this);
    line->setObjectName(QStringLiteral("Line2"));
    // The line is 30 twips thick and raised by half that, so its middle lies on 4200.
    build::place(line, {165, 4200 - 15, 3525 - 165, 30});
}

void program::buildCompletionDate()
{
    // Set against its left edge, where the date follows it.
    build::label(this, "Label6", tr("تم الانتهاء من برمجة البرنامج بتاريخ "), {1155, 4305, 2415, 255},
                 Qt::AlignLeft | Qt::AlignVCenter);
    // Day, month and year read from right to left, from the heading's left edge on, each piece as wide as its
    // text: placed by their design lefts the pieces overlap in today's fonts.
    struct DatePart {
        const char* name;
        const char* text;
    };
    const DatePart parts[] = {
        {"Label8", "29"}, {"Label11", "\\"}, {"Label9", "08"}, {"Label11", "\\"}, {"Label10", "2005"}};
    // right starts at the heading's left edge in pixels and moves left by each piece's width. With
    // widths of, say, 16, 8, 16, 8 and 30, the pieces end 16, 24, 40, 48 and 78 pixels left of
    // that edge.
    int right = twips::toPixels(1155);
    int index = 0;
    for (const DatePart& part : parts) {
        auto* label = build::label(this, part.name, QString::fromLatin1(part.text), {});
        // Two pixels beyond the size hint give each piece a margin around its measured text.
        const int width = label->sizeHint().width() + 2;
        build::placePixels(label, QRect(right - width, twips::toPixels(4320), width, twips::toPixels(255)));
        label->setAlignment(Qt::AlignCenter);
        right -= width;
        // Both separators share the object name "Label11", so an "index" property of 0 or 1 tells
        // them apart.
        if (QLatin1String(part.name) == QLatin1String("Label11"))
            label->setProperty("index", index++);
    }
}

void program::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The picture is scaled to the whole window whatever its own size, and the early return skips
    // the gradient.
    if (!background_.isNull()) {
        painter.drawPixmap(rect(), background_);
        return;
    }
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, QColor(250, 250, 236));
    gradient.setColorAt(1.0, QColor(226, 232, 248));
    painter.fillRect(rect(), gradient);
}
