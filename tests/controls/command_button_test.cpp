/*
 * Tests the command button in three suites: the colour arithmetic (ShadeColor, ResolveColor of
 * system-colour numbers, the face colours of each state and the gradient row by row), the
 * arithmetic that places the caption, and pixel checks on renderings of a real Command widget.
 * render() grabs the widget and reduces it to one image pixel per logical pixel, so the
 * coordinates match the 100 x 30 layout. pixel() reads each colour back as a Bgr, so renderings
 * compare directly with the arithmetic. Fonts without antialiasing and the boxOf bounding boxes
 * let tests find the caption, halo and engraving by exact colour.
 */
#include "controls/command_button.h"
#include "controls/command_face.h"
#include "controls/system_colours.h"
#include "support/colour_test_support.h"
#include "support/test_main.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

namespace {

using colour::Bgr;

// Lets test data be written in the usual red, green, blue order while the value is stored with red
// in the lowest byte.
constexpr Bgr rgb(int r, int g, int b)
{
    return Bgr::fromRgb(r, g, b);
}
constexpr Bgr kGrey200 = rgb(200, 200, 200);

Bgr pixel(const QImage& image, int x, int y)
{
    return Bgr::fromQColor(image.pixelColor(x, y));
}

// The button as it shows on screen, one image pixel per logical pixel.
QImage render(Command& button)
{
    QImage image = button.grab().toImage();
    // On a high-density screen the grab holds more pixels than the widget is wide. Nearest-pixel
    // scaling brings it back without blending colours.
    if (image.devicePixelRatio() != 1.0) {
        image = image.scaled(button.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    // RGB32 drops alpha, so pixel and whole-image comparisons see only colour.
    return image.convertToFormat(QImage::Format_RGB32);
}

// The WCAG contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        // Each channel is linearised from its 0 to 1 sRGB value before it is weighted.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Adding 0.05 to each side keeps black defined. White against black gives 1.05 / 0.05 = 21,
    // and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void hover(Command& button)
{
    // The enter event is sent straight to the widget, so the hover state can be reached without
    // moving a real pointer.
    QEnterEvent enter(QPointF(50, 15), QPointF(50, 15), QPointF(50, 15));
    QApplication::sendEvent(&button, &enter);
}

// A 100 x 30 button with the given back colour and no caption, so the face can be read anywhere.
struct PlainButton {
    Command button;
    explicit PlainButton(Bgr back)
    {
        button.resize(100, 30);
        button.setBackColor(back);
        // An empty caption keeps text off the face, so any face pixel can be compared with the
        // arithmetic.
        button.setCaption(QString());
    }
};

// The rectangle covering every pixel that satisfies the test.
template <typename Test>
QRect boxOf(const QImage& image, Test test)
{
    // Starts as a null rectangle. If no pixel passes the test, it stays empty, and tests use that
    // to mean "not found".
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixelColor(x, y))) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

QFont bigFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(20);
    f.setBold(true);
    // A bold 20-pixel caption gives the glyph enough pixels for the bounding boxes to mean
    // something.
    f.setStyleStrategy(QFont::NoAntialias);  // whole pixels only, so colours can be compared exactly
    return f;
}

}  // namespace

// The colour arithmetic of the button: shading, system colours and rounding.
class CommandColourTest : public QObject {
    Q_OBJECT
private slots:
    void shadeColor_data()
    {
        QTest::addColumn<Bgr>("colour");
        QTest::addColumn<int>("amount");
        QTest::addColumn<Bgr>("expected");
        // The amount is subtracted from each channel: 200 - 30 = 170. A negative amount lightens:
        // 200 + 20 = 220.
        QTest::newRow("darken grey") << kGrey200 << 30 << rgb(170, 170, 170);
        QTest::newRow("lighten grey") << kGrey200 << -20 << rgb(220, 220, 220);
        // Each channel is shaded on its own. 10 - 20 clamps to 0, while 100 and 250 become 80 and
        // 230.
        QTest::newRow("channels apart") << rgb(10, 100, 250) << 20 << rgb(0, 80, 230);
        QTest::newRow("white clamps at 255") << Bgr(0xFFFFFF) << -35 << Bgr(0xFFFFFF);
        QTest::newRow("black clamps at 0") << Bgr(0) << 60 << Bgr(0);
        // Red at 255 clamps, while green and blue rise from 0 to 10. The colour stays red rather
        // than turning blue.
        QTest::newRow("red stays in the low byte") << rgb(255, 0, 0) << -10 << rgb(255, 10, 10);
        QTest::newRow("zero amount") << rgb(1, 2, 3) << 0 << rgb(1, 2, 3);
    }
    void shadeColor()
    {
        QFETCH(Bgr, colour);
        QFETCH(int, amount);
        QFETCH(Bgr, expected);
        QCOMPARE(ShadeColor(colour, amount), expected);
    }

    void resolveColor_data()
    {
        QTest::addColumn<Bgr>("colour");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        const int none = -1;
        // A role of -1 marks a plain colour, which must come back unchanged.
        QTest::newRow("plain colour") << rgb(12, 34, 56) << none << none;
        QTest::newRow("plain white") << Bgr(0xFFFFFF) << none << none;
        QTest::newRow("0 scroll bar") << Bgr(0x80000000) << int(QPalette::Active) << int(QPalette::Button);
        QTest::newRow("5 window") << Bgr(0x80000005) << int(QPalette::Active) << int(QPalette::Base);
        QTest::newRow("8 window text") << Bgr(0x80000008) << int(QPalette::Active) << int(QPalette::Text);
        QTest::newRow("13 highlight") << Bgr(0x8000000D) << int(QPalette::Active) << int(QPalette::Highlight);
        QTest::newRow("15 button face") << Bgr(0x8000000F) << int(QPalette::Active) << int(QPalette::Button);
        QTest::newRow("16 button shadow") << Bgr(0x80000010) << int(QPalette::Active) << int(QPalette::Dark);
        QTest::newRow("17 grey text") << Bgr(0x80000011) << int(QPalette::Disabled) << int(QPalette::Text);
        QTest::newRow("18 button text") << Bgr(0x80000012) << int(QPalette::Active) << int(QPalette::ButtonText);
        QTest::newRow("20 button highlight") << Bgr(0x80000014) << int(QPalette::Active) << int(QPalette::Light);
        QTest::newRow("24 tooltip") << Bgr(0x80000018) << int(QPalette::Active) << int(QPalette::ToolTipBase);
        // Any value above 0xFFFFFF names a system colour by its low 24 bits.
        QTest::newRow("high byte other than 0x80") << Bgr(0x0100000F) << int(QPalette::Active) << int(QPalette::Button);
    }
    void resolveColor()
    {
        QFETCH(Bgr, colour);
        QFETCH(int, group);
        QFETCH(int, role);
        // For system numbers, the expectation is read from the live application palette, so the
        // test holds under any platform theme.
        const Bgr expected = role < 0 ? colour
                                      : Bgr::fromQColor(QGuiApplication::palette().color(QPalette::ColorGroup(group),
                                                                                         QPalette::ColorRole(role)));
        QCOMPARE(ResolveColor(colour), expected);
    }

    // A system number whose index maps to no palette role resolves to black.
    void unknownSystemColourIsBlack() { QCOMPARE(ResolveColor(Bgr(0x80000063)), Bgr(0)); }

    void systemColoursFollowThePalette()
    {
        const QPalette saved = QGuiApplication::palette();
        QPalette p = saved;
        p.setColor(QPalette::Button, QColor(1, 2, 3));
        QApplication::setPalette(p);
        const Bgr resolved = ResolveColor(Bgr(0x8000000F));
        // The palette is restored before the comparison, because a failing QCOMPARE returns at
        // once and would leave the altered palette to later tests.
        QApplication::setPalette(saved);
        QCOMPARE(resolved, rgb(1, 2, 3));
    }

    // The worked figures of a 100 x 30 button, back colour RGB(200,200,200) (H = 29).
    void faceColours_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<Bgr>("base");
        QTest::addColumn<Bgr>("outerTopLeft");
        QTest::addColumn<Bgr>("innerTopLeft");
        QTest::addColumn<Bgr>("outerBottomRight");
        QTest::addColumn<Bgr>("innerBottomRight");
        QTest::addColumn<Bgr>("row1");
        QTest::addColumn<Bgr>("row28");
        // Normal lightens 200 by 20 to a base of 220. The top-left bevels are base + 10 and + 5,
        // and the bottom-right bevels are base - 60 and - 55. Row r darkens the base by 50 * r /
        // 29, rounded: row 1 by 2 (1.72) and row 28 by 48 (48.3).
        QTest::newRow("normal") << int(Command::Normal) << rgb(220, 220, 220) << rgb(230, 230, 230)
                                << rgb(225, 225, 225) << rgb(160, 160, 160) << rgb(165, 165, 165) << rgb(218, 218, 218)
                                << rgb(172, 172, 172);
        // Hover lightens the base by 35 to 235, and the bevels and rows follow it by the same
        // offsets as in the normal state.
        QTest::newRow("hover") << int(Command::Hover) << rgb(235, 235, 235) << rgb(245, 245, 245) << rgb(240, 240, 240)
                               << rgb(175, 175, 175) << rgb(180, 180, 180) << rgb(233, 233, 233) << rgb(187, 187, 187);
        // Pressed darkens the base by 40 to 160. The top-left bevels darken by 25 and 12, the
        // bottom-right ones lighten by 10 and 5, and the rows lighten downwards: 162 at row 1, 208
        // at row 28.
        QTest::newRow("pressed") << int(Command::Pressed) << rgb(160, 160, 160) << rgb(135, 135, 135)
                                 << rgb(148, 148, 148) << rgb(170, 170, 170) << rgb(165, 165, 165) << rgb(162, 162, 162)
                                 << rgb(208, 208, 208);
    }
    void faceColours()
    {
        QFETCH(int, state);
        const CommandFaceColours c = CommandColoursFor(kGrey200, Command::State(state), 29);
        QTEST(c.base, "base");
        QTEST(c.outerTopLeft, "outerTopLeft");
        QTEST(c.innerTopLeft, "innerTopLeft");
        QTEST(c.outerBottomRight, "outerBottomRight");
        QTEST(c.innerBottomRight, "innerBottomRight");
        QTEST(CommandFaceRow(c, 1), "row1");
        QTEST(CommandFaceRow(c, 28), "row28");
    }

    void faceRunsAboutFiftyFromTopToBottom()
    {
        for (int H : {5, 29, 100}) {
            const CommandFaceColours c = CommandColoursFor(kGrey200, Command::Normal, H);
            // The low byte is the red channel. On a grey face every channel is the same.
            const int last = int(CommandFaceRow(c, H).value() & 0xFF);
            // Whatever the height, the last row ends exactly 50 below the base, so the gradient
            // always spans the same range.
            QCOMPARE(int(c.base.value() & 0xFF) - last, 50);
        }
    }
};

// Where the caption goes.
class CommandLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void captionOrigin_data()
    {
        QTest::addColumn<int>("tw");
        QTest::addColumn<int>("th");
        QTest::addColumn<int>("p");
        QTest::addColumn<QPoint>("origin");
        // Text area (2, 2, 97, 27): 95 wide, 25 high.
        QTest::newRow("centred") << 41 << 13 << 0 << QPoint(29, 8);
        // The pressed offset p is added to both coordinates.
        QTest::newRow("pressed shifts one pixel") << 41 << 13 << 1 << QPoint(30, 9);
        // (95 - 40) / 2 = 27.5 becomes 27, giving x = 29. (25 - 14) / 2 = 5.5 becomes 5, giving y
        // = 7.
        QTest::newRow("odd difference truncates") << 40 << 14 << 0 << QPoint(29, 7);
        // (95 - 101) / 2 = -3, so x = 2 - 3 = -1.
        QTest::newRow("wider by 6 starts 3 left") << 101 << 13 << 0 << QPoint(-1, 8);
        // (95 - 100) / 2 = -2.5 truncates to -2 in integer division, so x = 0.
        QTest::newRow("wider by 5 truncates toward zero") << 100 << 13 << 0 << QPoint(0, 8);
    }
    void captionOrigin()
    {
        QFETCH(int, tw);
        QFETCH(int, th);
        QFETCH(int, p);
        QTEST(CommandCaptionOrigin(CommandTextArea{2, 2, 97, 27}, tw, th, p), "origin");
    }
};

// The button's pixels, read back from a rendering.
class CommandPaintTest : public QObject {
    Q_OBJECT
private slots:
    void normalFace()
    {
        PlainButton b(kGrey200);
        const QImage image = render(b.button);
        const CommandFaceColours c = CommandColoursFor(kGrey200, Command::Normal, 29);
        QCOMPARE(pixel(image, 50, 1), rgb(230, 230, 230));  // outer top-left
        QCOMPARE(pixel(image, 1, 15), rgb(230, 230, 230));
        QCOMPARE(pixel(image, 50, 2), rgb(225, 225, 225));  // inner top-left
        QCOMPARE(pixel(image, 2, 15), rgb(225, 225, 225));
        QCOMPARE(pixel(image, 50, 27), rgb(160, 160, 160));  // outer bottom-right
        QCOMPARE(pixel(image, 97, 15), rgb(160, 160, 160));
        QCOMPARE(pixel(image, 50, 26), rgb(165, 165, 165));  // inner bottom-right
        QCOMPARE(pixel(image, 96, 15), rgb(165, 165, 165));
        // Rows 3 to 25, between the two inner bevels, follow the computed gradient row by row.
        for (int row = 3; row <= 25; ++row) {
            QCOMPARE(pixel(image, 50, row), CommandFaceRow(c, row));
        }
        QCOMPARE(pixel(image, 50, 28), rgb(172, 172, 172));  // the last face row, base darkened by 48
        QCOMPARE(pixel(image, 3, 28), rgb(172, 172, 172));
        QCOMPARE(pixel(image, 98, 15), CommandFaceRow(c, 15));  // the face column right of the bevel
        // The grey outline on the outermost pixels, closed by a diagonal pixel at each corner.
        for (const QPoint& at : {QPoint(50, 0), QPoint(0, 15), QPoint(99, 15), QPoint(50, 29), QPoint(2, 0),
                                 QPoint(1, 1), QPoint(98, 1), QPoint(1, 28), QPoint(98, 28)}) {
            QCOMPARE(pixel(image, at.x(), at.y()), rgb(120, 120, 120));
        }
    }

    void pressedFace()
    {
        PlainButton b(kGrey200);
        QTest::mousePress(&b.button, Qt::LeftButton, {}, QPoint(50, 15));
        QCOMPARE(b.button.state(), Command::Pressed);
        // The image is taken while the button is still pressed. The release after it only puts the
        // button back to rest.
        const QImage image = render(b.button);
        QTest::mouseRelease(&b.button, Qt::LeftButton, {}, QPoint(50, 15));
        QCOMPARE(pixel(image, 50, 1), rgb(135, 135, 135));
        QCOMPARE(pixel(image, 1, 15), rgb(135, 135, 135));
        QCOMPARE(pixel(image, 50, 27), rgb(170, 170, 170));
        QCOMPARE(pixel(image, 97, 15), rgb(170, 170, 170));
        // Lightening downwards from the base RGB(160,160,160); rows 3 to 5 and 24 to 26 carry the focus marks the
        // press gave.
        QCOMPARE(pixel(image, 50, 6), rgb(170, 170, 170));
        QCOMPARE(pixel(image, 50, 28), rgb(208, 208, 208));
        for (int row = 7; row <= 23; ++row) {
            // While pressed the face lightens downwards, so red never falls from one row to the
            // next.
            QVERIFY(qRed(image.pixel(50, row)) >= qRed(image.pixel(50, row - 1)));
        }
    }

    void pressedShiftsTheCaption()
    {
        Command b;
        b.resize(100, 30);
        b.setBackColor(kGrey200);
        // With no light-colour halo, only the red caption pixels match the red test below.
        b.setUseLightColor(false);
        b.setForeColor(rgb(255, 0, 0));
        b.setFont(bigFont());
        b.setCaption(QStringLiteral("H"));
        const auto red = [](const QColor& c) { return c.red() > 200 && c.green() < 60; };

        // The hover state comes first, so the only change between the two renderings is the press.
        hover(b);
        const QImage up = render(b);
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(50, 15));
        const QImage down = render(b);
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(50, 15));

        const QRect captionUp = boxOf(up, red);
        QVERIFY(!captionUp.isEmpty());
        // The pressed caption moves by exactly one pixel right and down, the same p = 1 shift that
        // CommandCaptionOrigin applies.
        QCOMPARE(boxOf(down, red), captionUp.translated(1, 1));
    }

    void hoverClampsWhite()
    {
        const Bgr white = rgb(255, 255, 255);
        PlainButton b(white);
        hover(b.button);
        QCOMPARE(b.button.state(), Command::Hover);
        const QImage image = render(b.button);
        // 255 + 35 clamps, so the hover base stays white.
        QCOMPARE(CommandColoursFor(white, Command::Hover, 29).base, white);
        QCOMPARE(pixel(image, 50, 1), white);  // outer top-left: the clamped base lightened further
        // Row 3 is 255 - round(50 * 3 / 29) = 255 - 5. Row 27, the outer bottom-right bevel, is
        // 255 - 60.
        QCOMPARE(pixel(image, 50, 3), rgb(250, 250, 250));
        QCOMPARE(pixel(image, 50, 27), rgb(195, 195, 195));
    }

    void hoverSwapsCaptionColours()
    {
        Command b;
        b.resize(100, 30);
        b.setBackColor(kGrey200);
        b.setFont(bigFont());
        b.setCaption(QStringLiteral("H"));
        b.setForeColor(rgb(255, 0, 0));
        b.setLightColor(rgb(0, 0, 255));
        // Exact channel tests pick out the solid caption and halo pixels, which are drawn without
        // antialiasing.
        const auto red = [](const QColor& c) { return c.red() == 255 && c.green() == 0 && c.blue() == 0; };
        const auto blue = [](const QColor& c) { return c.blue() == 255 && c.green() == 0 && c.red() == 0; };

        const QImage normal = render(b);
        hover(b);
        const QImage hovered = render(b);
        // The halo reaches one pixel further than the caption on every side.
        QCOMPARE(boxOf(normal, blue), boxOf(normal, red).adjusted(-1, -1, 1, 1));
        QCOMPARE(boxOf(hovered, red), boxOf(hovered, blue).adjusted(-1, -1, 1, 1));
        // The caption stays on the same pixels, and only its two colours trade places on hover.
        QCOMPARE(boxOf(normal, red), boxOf(hovered, blue));
    }

    void disabledCaptionIsEngraved()
    {
        Command b;
        b.resize(100, 30);
        b.setBackColor(kGrey200);
        b.setFont(bigFont());
        b.setCaption(QStringLiteral("H"));
        b.setLightColor(rgb(0, 255, 0));
        b.setForeColor(rgb(255, 0, 0));
        b.setEnabled(false);
        const QImage image = render(b);
        // A disabled caption is drawn in grey (130, 130, 130) over a white copy.
        const QRect grey = boxOf(image, [](const QColor& c) { return c == QColor(130, 130, 130); });
        const QRect white = boxOf(image, [](const QColor& c) { return c == QColor(255, 255, 255); });
        QVERIFY(!grey.isEmpty());
        QVERIFY(!white.isEmpty());
        // The white copy reaches one pixel further right and down, which gives the engraved look.
        QCOMPARE(white.right(), grey.right() + 1);
        QCOMPARE(white.bottom(), grey.bottom() + 1);
        // No halo and no fore colour.
        QVERIFY(boxOf(image, [](const QColor& c) { return c.green() > c.red() + 40; }).isEmpty());
        QVERIFY(boxOf(image, [](const QColor& c) { return c.red() > c.green() + 40; }).isEmpty());
    }

    void disabledButtonDoesNotHover()
    {
        PlainButton b(kGrey200);
        b.button.setEnabled(false);
        hover(b.button);
        QCOMPARE(b.button.state(), Command::Normal);
    }

    void plainFaceIsTheBackColour()
    {
        PlainButton b(rgb(10, 120, 30));
        b.button.setBackStyle(1);
        const QImage image = render(b.button);
        for (int row : {3, 14, 25, 28}) {
            QCOMPARE(pixel(image, 50, row), rgb(10, 120, 30));
        }
        // The outer top-left bevel is the back colour lightened by 20 and then by 10 more.
        QCOMPARE(pixel(image, 50, 1), ShadeColor(ShadeColor(rgb(10, 120, 30), -20), -10));
    }

    void focusRingInFocusColour()
    {
        constexpr Bgr kRing{12241870};
        PlainButton b(kGrey200);
        // With no focus colour set, the focus colour is the back colour darkened by 30: 200 - 30 =
        // 170.
        QCOMPARE(b.button.FocusColor(), rgb(170, 170, 170));
        b.button.setFocusColor(kRing);
        const QImage before = render(b.button);
        QVERIFY(pixel(before, 50, 3) != kRing);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&b.button, &in);
        const QImage focused = render(b.button);
        // The ring runs three pixels in from each edge: rows 3 and 26, columns 3 and 96.
        for (const QPoint& at : {QPoint(50, 3), QPoint(50, 26), QPoint(3, 15), QPoint(96, 15), QPoint(4, 3)}) {
            QCOMPARE(pixel(focused, at.x(), at.y()), kRing);
        }
        QVERIFY(pixel(focused, 3, 3) != kRing);  // the ring's corner is cut
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&b.button, &out);
        QVERIFY(pixel(render(b.button), 50, 3) != kRing);
    }

    void focusMarkStandsOutFromTheFace_data()
    {
        QTest::addColumn<Bgr>("back");
        QTest::addColumn<Bgr>("caption");
        QTest::newRow("grey face, black caption") << kGrey200 << rgb(0, 0, 0);
        QTest::newRow("the editor's lilac face, blue caption") << rgb(192, 192, 255) << rgb(0, 0, 255);
        QTest::newRow("the editor's finish button, brown caption") << rgb(192, 192, 255) << rgb(128, 64, 0);
        QTest::newRow("green face") << rgb(0, 192, 0) << rgb(0, 0, 0);
        QTest::newRow("dark face, dark caption") << rgb(40, 40, 60) << rgb(0, 0, 0);
        QTest::newRow("white face, pale caption") << rgb(255, 255, 255) << rgb(230, 230, 230);
    }
    // Focus adds a mark that contrasts 3:1 with the face along all four sides, and changes nothing else.
    void focusMarkStandsOutFromTheFace()
    {
        QFETCH(Bgr, back);
        QFETCH(Bgr, caption);
        Command button;
        button.resize(120, 33);
        button.setBackColor(back);
        button.setForeColor(caption);
        button.setCaption(QStringLiteral("أضف"));
        const QImage plain = render(button);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&button, &in);
        const QImage focused = render(button);

        // W and H are the right and bottom pixel coordinates, 119 and 32.
        const int W = button.width() - 1;
        const int H = button.height() - 1;
        int standingOut[4] = {};  // top, bottom, left, right: pixels of the mark that contrast 3:1
        for (int y = 0; y <= H; ++y) {
            for (int x = 0; x <= W; ++x) {
                if (focused.pixel(x, y) == plain.pixel(x, y))
                    continue;
                // The inset is the distance to the nearest edge. Focus may change only pixels 3 to
                // 5 in.
                const int inset = std::min({x, y, W - x, H - y});
                QVERIFY2(inset >= 3 && inset <= 5, qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
                if (contrastRatio(focused.pixelColor(x, y), plain.pixelColor(x, y)) < 3.0)
                    continue;
                // Pixels on a corner diagonal count toward the top or bottom first.
                if (y == inset)
                    ++standingOut[0];
                else if (H - y == inset)
                    ++standingOut[1];
                else if (x == inset)
                    ++standingOut[2];
                else
                    ++standingOut[3];
            }
        }
        // Along each side, at least a third of a band two pixels wide.
        QVERIFY2(standingOut[0] >= 2 * W / 3 && standingOut[1] >= 2 * W / 3,
                 qPrintable(QString::number(standingOut[0])));
        // With H = 32, each of the left and right sides needs at least 21 contrasting pixels. With
        // W = 119, the top and bottom need 79 each.
        QVERIFY2(standingOut[2] >= 2 * H / 3 && standingOut[3] >= 2 * H / 3,
                 qPrintable(QString::number(standingOut[2])));

        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&button, &out);
        // Losing focus must bring back exactly the unfocused image.
        QCOMPARE(render(button), plain);
    }

    void systemBackColourGivesPlainFocusColour()
    {
        Command b;
        b.setBackColor(Bgr(0x80000005));  // the window colour
        // The focus colour comes from the resolved window colour darkened by 30, while the back
        // colour itself keeps the system number.
        const Bgr expected = ShadeColor(Bgr::fromQColor(QGuiApplication::palette().color(QPalette::Base)), 30);
        QCOMPARE(b.BackColor(), Bgr(0x80000005));
        QCOMPARE(b.FocusColor(), expected);
        QVERIFY(!b.FocusColor().isSystemColour());
    }

    void newButtonDefaults()
    {
        Command b;
        QCOMPARE(b.BackColor(), Bgr(0x8000000F));
        QCOMPARE(b.ForeColor(), Bgr(0));
        QCOMPARE(b.FocusColor(), Bgr(0x8000000F));
        QCOMPARE(b.LightColor(), Bgr(0xFFFFFF));
        QCOMPARE(b.UseLightColor(), true);
        QCOMPARE(b.BackStyle(), 0);
        QCOMPARE(b.Caption(), QStringLiteral("Lumo"));
        QCOMPARE(b.state(), Command::Normal);
        QCOMPARE(b.focusPolicy(), Qt::StrongFocus);
        // The accessible name follows the caption, including after it changes.
        QCOMPARE(b.accessibleName(), QStringLiteral("Lumo"));
        b.setCaption(QStringLiteral("ابدأ"));
        QCOMPARE(b.accessibleName(), QStringLiteral("ابدأ"));
    }

    void roundedWindowShape()
    {
        QWidget window;
        Command b(&window);
        b.resize(100, 30);
        window.show();
        const QRegion shape = b.mask();
        // Each corner loses three pixels: the corner itself and its two neighbours.
        for (const QPoint& out : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(99, 0), QPoint(98, 0), QPoint(99, 1),
                                  QPoint(0, 29), QPoint(99, 29), QPoint(98, 29), QPoint(99, 28)}) {
            QVERIFY2(!shape.contains(out), qPrintable(QStringLiteral("%1,%2").arg(out.x()).arg(out.y())));
        }
        for (const QPoint& in : {QPoint(2, 0), QPoint(1, 1), QPoint(0, 2), QPoint(97, 0), QPoint(98, 1), QPoint(99, 2),
                                 QPoint(50, 15), QPoint(98, 28), QPoint(97, 29)}) {
            QVERIFY2(shape.contains(in), qPrintable(QStringLiteral("%1,%2").arg(in.x()).arg(in.y())));
        }
        // After a resize the mask follows the new size: (59, 23) is the new corner, and (58, 22)
        // is inside it.
        b.resize(60, 24);
        QVERIFY(b.mask().contains(QPoint(58, 22)));
        QVERIFY(!b.mask().contains(QPoint(59, 23)));
    }

    void arabicCaptionIsShapedAsOneWord()
    {
        // Joined Arabic letters take less room than the same letters drawn one by one in their lone forms.
        QFont f(QStringLiteral("Noto Naskh Arabic"));
        f.setPixelSize(16);
        const QString caption = QStringLiteral("ابدأ");
        const QFontMetrics fm(f);
        int letterByLetter = 0;
        for (const QChar ch : caption) {
            letterByLetter += fm.horizontalAdvance(ch);
        }
        // Joined letters must be narrower than their lone forms by more than 3 pixels, so the
        // caption is known to be shaped as one word.
        QVERIFY(fm.horizontalAdvance(caption) < letterByLetter - 3);

        Command b;
        b.resize(120, 30);
        b.setFont(f);
        b.setUseLightColor(false);
        b.setBackColor(Bgr(0xFFFFFF));
        b.setCaption(caption);
        // Red below 100 takes in only the dark caption ink. It leaves out the outline, whose red
        // is 120.
        const QRect ink = boxOf(render(b), [](const QColor& c) { return c.red() < 100; });  // not the outline
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.width() <= fm.horizontalAdvance(caption) + 2, qPrintable(QString::number(ink.width())));
        // Centred in the text area (2 .. 117).
        QVERIFY(qAbs((ink.left() - 2) - (117 - ink.right())) <= 4);
    }
};

QORVEL_TEST(CommandColourTest)
QORVEL_TEST(CommandLayoutTest)
QORVEL_TEST(CommandPaintTest)
#include "command_button_test.moc"
