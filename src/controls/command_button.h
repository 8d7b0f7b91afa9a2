#pragma once
// The program's own push button: gradient face, two-pixel bevel, light-colour halo around the caption,
// hover and pressed looks, focus ring, rounded shape. Painted completely by hand, in pixels.

#include "controls/colour.h"

#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QWidget>

class CommandProperties;  // the property store the button saves to and loads from (command_properties.h)

class Command : public QWidget {
    Q_OBJECT
public:
    enum State { Normal = 0, Pressed = 1, Hover = 2 };
    enum Alignment { PictureLeft = 0, PictureRight = 1, PictureTop = 2 };

    explicit Command(QWidget* parent = nullptr);
    ~Command() override;

    // Colours may name system colours (0x8000000F: button face).
    colour::Bgr BackColor() const;
    void setBackColor(colour::Bgr c);  // also sets FocusColor to the back colour darkened by 30
    colour::Bgr ForeColor() const;
    void setForeColor(colour::Bgr c);
    colour::Bgr FocusColor() const;
    void setFocusColor(colour::Bgr c);
    colour::Bgr LightColor() const;
    void setLightColor(colour::Bgr c);
    bool UseLightColor() const;
    void setUseLightColor(bool on);
    int BackStyle() const;  // 0 gradient face, anything else plain
    void setBackStyle(int style);

    bool Enabled() const { return isEnabled(); }
    void setEnabledState(bool on) { setEnabled(on); }  // same as setEnabled, kept beside the other setters

    QString Caption() const;
    void setCaption(const QString& text);
    // The name a screen reader gives the button in place of its caption (a letter, a picture or nothing).
    void setSpokenName(const QString& name);

    QPixmap Picture() const;
    void setPicture(const QPixmap& picture);
    int PictureAlignment() const;
    void setPictureAlignment(int alignment);
    int LeftMargin() const;
    void setLeftMargin(int px);
    int RightMargin() const;
    void setRightMargin(int px);
    int TopMargin() const;
    void setTopMargin(int px);

    int MousePointer() const;  // 0 default, 1 arrow, 2 cross, 3 I-beam, ... 99 the MouseIcon picture
    void setMousePointer(int shape);
    QPixmap MouseIcon() const;
    void setMouseIcon(const QPixmap& icon);

    // Whether the holding window shows this button as its default (black outline).
    bool isDefault() const;
    void setDefault(bool on);

    // The container's unit for reported mouse coordinates ("Twip", "Pixel", ...).
    QString scaleUnits() const;
    void setScaleUnits(const QString& name);

    State state() const;

    void SetFocus();  // gives the button the keyboard focus, and the focus ring

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void saveProperties(CommandProperties& store) const;
    void loadProperties(const CommandProperties& store);

signals:
    void Click();
    void KeyDown(int& keyCode, int& shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int& shift);
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void redraw();
    void placePicture();
    void applyMousePointer();
    void followPointer(bool inside);
    void press(int button, int shift, QPointF at);
    void takeFocusRing();
    struct Private;
    Private* d;
};

// Colour helpers of the button, usable on their own.
colour::Bgr ResolveColor(colour::Bgr c);       // system colour values become plain colours
colour::Bgr ShadeColor(colour::Bgr c, int k);  // subtract k from each channel, clamped to 0..255

// The face colours of one state, from the back colour and H (the client height minus 1).
struct CommandFaceColours {
    colour::Bgr base, outerTopLeft, innerTopLeft, outerBottomRight, innerBottomRight;
    float step;  // shade added per face row: positive darkens downwards, negative (pressed) lightens
};
CommandFaceColours CommandColoursFor(colour::Bgr backColor, Command::State state, int H);
colour::Bgr CommandFaceRow(const CommandFaceColours& colours, int row);

// The rectangle the caption is centred in, inclusive pixel positions.
struct CommandTextArea {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// Where the picture goes and what is left for the caption. W and H are the client size minus 1; a null
// picture size means no picture (the position is then left as given).
struct CommandPictureLayout {
    QPoint picture;
    CommandTextArea text;
};
CommandPictureLayout PlaceCommandPicture(QSize picture, int alignment, int leftMargin, int rightMargin, int topMargin,
                                         int W, int H, const CommandPictureLayout& previous);
// Top-left corner of a caption tw x th centred over the area, shifted by p (1 when pressed).
QPoint CommandCaptionOrigin(const CommandTextArea& area, int tw, int th, int p);

// Mouse coordinates for the holder: the unit code of a scale-unit name ("Twip" 1, "Pixel" 3, ...; unknown 0)
// and pixels converted to that unit.
int ScaleUnitsCode(const QString& name);
QPointF PixelsToScaleUnits(QPointF pixels, int code);
