#include "info/about_author_window.h"

#include "controls/link_label.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "controls/window_builder.h"
#include "info/author_details.h"
#include "info/info_texts.h"
#include "info/info_widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

using build::windowsFont;
using infowidgets::addCaption;

namespace {

// Addresses are the distributor's: long ones take a smaller font, the same for all three, rather than being cut.
void fitToBoxes(const QList<QLineEdit*>& boxes)
{
    QStringList texts;
    for (QLineEdit* box : boxes)
        texts << box->text();
    QLineEdit* narrowest = *std::min_element(boxes.begin(), boxes.end(),
                                             [](QLineEdit* a, QLineEdit* b) { return a->width() < b->width(); });
    infowidgets::shrinkFontToFit(narrowest, texts,
                                 QSize(narrowest->width() - 8, narrowest->height() * int(texts.size())));
    for (QLineEdit* box : boxes)
        box->setFont(narrowest->font());
}

}  // namespace

aboutmeform::aboutmeform(const DataFolder&, MainWindowLink*, QWidget* parent) : QDialog(parent)
{
    build::toolWindow(this, tr("عن المبرمج"), {4770, 4275});
    setFont(build::designFont());
    setObjectName(QStringLiteral("aboutmeform"));
    initInfoResources();
    move(twips::point(2445, 1950));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(back);

    auto* topBand = new Shape(Shape::Kind::Rectangle, this);
    topBand->setObjectName(QStringLiteral("Shape2"));
    topBand->setFill(QColor(192, 192, 255));
    build::place(topBand, {-120, 0, 4935, 495});

    auto* heading = build::label(this, "Label10", QStringLiteral("بسم الله الرحمن الرحيم"), {1320, 120, 2415, 375},
                                 Qt::AlignCenter);
    heading->setFont(windowsFont(QStringLiteral("Arabic Transparent"), 12, true));

    buildPersonalData();
    buildContacts();
    buildOk();
}

void aboutmeform::buildPersonalData()
{
    // These captions are written in display order (colon first), so they are laid out left to right.
    addCaption(this, "Label1", tr(" :الاسم"), 3825, 810, Qt::LeftToRight);
    build::label(this, "Label5", authordetails::name(), {945, 810, 2415, 255});
    addCaption(this, "Label2", tr(" :مواليد"), 3705, 1170, Qt::LeftToRight);
    build::label(this, "Label6", authordetails::birthDate(), {2520, 1170, 975, 255}, Qt::AlignCenter);
    addCaption(this, "Label3", tr(":الجنسية"), 3585, 1530, Qt::LeftToRight);
    build::label(this, "Label7", authordetails::nationality(), {1905, 1530, 1455, 255});
    addCaption(this, "Label4", tr(" :مكان الاقامة"), 3345, 1890, Qt::LeftToRight);
    build::label(this, "Label8", authordetails::residence(), {1065, 1890, 2295, 255});
}

void aboutmeform::buildContacts()
{
    auto* band = new Shape(Shape::Kind::Rectangle, this);
    band->setObjectName(QStringLiteral("Shape1"));
    band->setFill(QColor(192, 192, 255));
    build::place(band, {-120, 2535, 4935, 1905});

    addCaption(this, "Label11", tr(" :للتواصل"), 3720, 2640, Qt::LeftToRight);
    QList<QLineEdit*> boxes;
    // Each caption is its box's buddy, so a screen reader names the box by it.
    QLabel* caption = addCaption(this, "Label12", tr(" عبر البريد :"), 2760, 3000);
    boxes << infowidgets::addReadOnlyLine(this, "Text1", authordetails::email(), {960, 2955, 1815, 330});
    caption->setBuddy(boxes.last());
    caption = addCaption(this, "Label13", tr("عبر ماسنجر ال MSN :"), 3000, 3390);
    boxes << infowidgets::addReadOnlyLine(this, "Text2", authordetails::msnAddress(), {960, 3360, 1815, 285});
    caption->setBuddy(boxes.last());
    caption = addCaption(this, "Label14", tr("عبر ماسنجر ال Yahoo :"), 2880, 3750);
    boxes << infowidgets::addReadOnlyLine(this, "Text3", authordetails::yahooAddress(), {960, 3720, 1815, 285});
    caption->setBuddy(boxes.last());
    fitToBoxes(boxes);
}

void aboutmeform::buildOk()
{
    auto* circle = new Shape(Shape::Kind::Ellipse, this);
    circle->setObjectName(QStringLiteral("Shape3"));
    circle->setFill(QColor(255, 192, 192));
    build::place(circle, {480, 1200, 495, 615});

    auto* ok = new LinkLabel(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Label9"));
    ok->setFont(windowsFont(QStringLiteral("MS Sans Serif"), 12, true));
    ok->setAlignment(Qt::AlignCenter);
    ok->setNormalColor(Qt::black);
    ok->setHoverColor(QColor(255, 0, 0));
    ok->setPressedColor(QColor(0, 0, 255));
    ok->setLeftColor(Qt::black);
    // As wide as the circle beneath: "OK" in today's bold fonts is a pixel wider than the design's label.
    build::place(ok, {480, 1350, 495, 255});
    // The pressed colour shows first; the window then unloads.
    connect(ok, &LinkLabel::clicked, this, &QDialog::accept);
    ok->setFocus();  // Enter or Space closes the window, as a click does
}
