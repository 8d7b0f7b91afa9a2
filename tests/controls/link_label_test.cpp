/*
 * Tests LinkLabel, a label whose text colour follows the mouse. It shows the design colour at
 * first, then a hover, pressed or left colour. Enter and leave events are sent straight to the
 * widget, and presses and keys go through QTest. Each state is checked three ways: currentColor,
 * the palette's WindowText colour, and the pixels actually drawn. Other tests check that a click
 * needs a left press and a release inside, that Return, Enter and Space click and leave the label
 * pressed, and which cursor shows once the mouse is over it.
 */
#include "controls/link_label.h"
#include "support/test_main.h"

#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// Four distinct colours, so counting pixels tells the states apart.
const QColor kDesign(64, 64, 64);
const QColor kHover(255, 0, 0);
const QColor kPressed(0, 0, 255);
const QColor kLeft(0, 128, 0);  // not black: black text's anti-aliased edges hold every grey

void enter(QWidget* w)
{
    // The event is sent straight to the widget, so no real pointer or shown window is needed.
    QEnterEvent event(QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &event);
}

void leave(QWidget* w)
{
    // A bare Leave event, as Qt sends when the pointer exits.
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

// How many pixels of the rendered label have exactly this colour (the inside of thick glyph strokes do).
int pixelsOf(QWidget* w, const QColor& c)
{
    // Converting to RGB32 makes pixelColor compare opaque colours exactly, whatever format the
    // grab came in.
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == c)
                ++count;
    return count;
}

}  // namespace

class LinkLabelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LinkLabel> makeLink()
    {
        // Bold 40-pixel Ws give thick strokes, so many interior pixels carry the exact text
        // colour. The white filled background keeps the backdrop out of the four colours.
        auto link = std::make_unique<LinkLabel>(QStringLiteral("WWWW"));
        link->setNormalColor(kDesign);
        link->setHoverColor(kHover);
        link->setPressedColor(kPressed);
        link->setLeftColor(kLeft);
        QFont f = link->font();
        f.setPixelSize(40);
        f.setBold(true);
        link->setFont(f);
        link->setAutoFillBackground(true);
        QPalette p = link->palette();
        p.setColor(QPalette::Window, Qt::white);
        link->setPalette(p);
        // At 200 × 60 the label holds the text, and a release at 500,500 falls outside it.
        link->resize(200, 60);
        return link;
    }

private slots:
    void colourFollowsTheMouse_data()
    {
        QTest::addColumn<QString>("events");  // e enter, l leave, p press, r release inside, o release outside
        QTest::addColumn<QColor>("colour");
        QTest::newRow("design colour at first") << "" << kDesign;
        QTest::newRow("hovered") << "e" << kHover;
        // Leaving after a hover shows the left colour, not a return to the design colour.
        QTest::newRow("left after hovering: not the design colour") << "el" << kLeft;
        QTest::newRow("pressed") << "ep" << kPressed;
        // A release inside ends the click, but the colour stays pressed.
        QTest::newRow("still pressed after the click") << "epr" << kPressed;
        QTest::newRow("left after a click") << "eprl" << kLeft;
        // Leaving while the button is still down keeps the pressed colour.
        QTest::newRow("dragged out while down keeps pressed") << "epl" << kPressed;
        QTest::newRow("released outside") << "eplo" << kLeft;
        // Coming back while still down shows pressed, not hover.
        QTest::newRow("hovered again") << "eple" << kPressed;
        // Entering again after a plain hover and leave shows the hover colour again.
        QTest::newRow("back after leaving") << "ele" << kHover;
    }

    void colourFollowsTheMouse()
    {
        QFETCH(QString, events);
        QFETCH(QColor, colour);
        auto link = makeLink();
        // Each letter replays one event, in order, on the same label.
        for (QChar e : events) {
            if (e == u'e')
                enter(link.get());
            else if (e == u'l')
                leave(link.get());
            else if (e == u'p')
                QTest::mousePress(link.get(), Qt::LeftButton, {}, QPoint(5, 5));
            else if (e == u'r')
                QTest::mouseRelease(link.get(), Qt::LeftButton, {}, QPoint(5, 5));
            else if (e == u'o')
                QTest::mouseRelease(link.get(), Qt::LeftButton, {}, QPoint(500, 500));
        }
        QCOMPARE(link->currentColor(), colour);
        QCOMPARE(link->palette().color(QPalette::WindowText), colour);
        // More than 20 pixels of the expected colour show the text is drawn in it, and no pixel of
        // the other three colours may appear.
        QVERIFY2(pixelsOf(link.get(), colour) > 20, "the text is not drawn in the state's colour");
        for (const QColor& other : {kDesign, kHover, kPressed, kLeft})
            if (other != colour)
                QCOMPARE(pixelsOf(link.get(), other), 0);
    }

    void leftColourDefaultsToTheDesignColour()
    {
        // No left colour is set on this label.
        LinkLabel link(QStringLiteral("x"));
        link.setNormalColor(kDesign);
        enter(&link);
        leave(&link);
        // An unset left colour falls back to the design colour.
        QCOMPARE(link.currentColor(), kDesign);
    }

    void clickNeedsPressAndReleaseInside_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left click") << Qt::LeftButton << QPoint(5, 5) << 1;
        // x = 500 lies outside the 200-wide label, so the release makes no click.
        QTest::newRow("released outside") << Qt::LeftButton << QPoint(500, 5) << 0;
        // The right button emits neither pressed nor clicked.
        QTest::newRow("right button") << Qt::RightButton << QPoint(5, 5) << 0;
    }

    void clickNeedsPressAndReleaseInside()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, releaseAt);
        QFETCH(int, clicks);
        auto link = makeLink();
        QSignalSpy clicked(link.get(), &LinkLabel::clicked);
        QSignalSpy pressed(link.get(), &LinkLabel::pressed);
        QTest::mousePress(link.get(), button, {}, QPoint(5, 5));
        QTest::mouseRelease(link.get(), button, {}, releaseAt);
        QCOMPARE(clicked.count(), clicks);
        // pressed fires on a left press wherever the release happens.
        QCOMPARE(pressed.count(), button == Qt::LeftButton ? 1 : 0);
    }

    void keyboardActivates_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << 1;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << 1;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0;
    }

    void keyboardActivates()
    {
        QFETCH(int, key);
        QFETCH(int, clicks);
        auto link = makeLink();
        // The label must take tab focus for keys to reach it; keyClick delivers the key to the
        // widget directly.
        QVERIFY(link->focusPolicy() & Qt::TabFocus);
        QSignalSpy clicked(link.get(), &LinkLabel::clicked);
        QTest::keyClick(link.get(), Qt::Key(key));
        QCOMPARE(clicked.count(), clicks);
        // An activating key leaves the state Pressed, as a finished mouse click does; a letter
        // does not.
        QCOMPARE(link->state() == LinkLabel::State::Pressed, clicks == 1);
    }

    // The link's cursor shows once the mouse is over it; a cursor the holding window chose stands.
    void cursorOverTheLink_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("shown");
        // The expected shape depends on the resource: a bitmap cursor if the link picture exists,
        // else the pointing hand.
        const int own = QFile::exists(QStringLiteral(":/cursors/link.png")) ? Qt::BitmapCursor : Qt::PointingHandCursor;
        QTest::newRow("the link's own picture, or the pointing hand without it") << -1 << own;
        QTest::newRow("chosen by the window") << int(Qt::CrossCursor) << int(Qt::CrossCursor);
    }
    void cursorOverTheLink()
    {
        QFETCH(int, chosen);
        QFETCH(int, shown);
        LinkLabel link;
        // -1 leaves the cursor unset, so the link's own cursor is expected.
        if (chosen >= 0)
            link.setCursor(Qt::CursorShape(chosen));
        enter(&link);
        QCOMPARE(int(link.cursor().shape()), shown);
        // Leaving and entering again checks that the link's cursor is shown again on the second
        // entry and that a chosen cursor is still not replaced.
        leave(&link);
        enter(&link);
        QCOMPARE(int(link.cursor().shape()), shown);
    }
};

QORVEL_TEST(LinkLabelTest)
#include "link_label_test.moc"
