#pragma once
// The program's own push button: gradient face, two-pixel bevel, light-colour halo around the caption,
// hover and pressed looks, focus ring, rounded shape. Painted completely by hand, in pixels.

#include <QPixmap>
#include <QWidget>
#include <cstdint>

class CommandProperties;  // the property store the button saves to and loads from (command_properties.h)

class Command : public QWidget {
    Q_OBJECT
public:
    enum State { Normal = 0, Pressed = 1, Hover = 2 };
    enum Alignment { PictureLeft = 0, PictureRight = 1, PictureTop = 2 };

    explicit Command(QWidget* parent = nullptr);
    ~Command() override;

    // Colours are 0x00BBGGRR values; values above 0xFFFFFF name system colours (0x8000000F: button face).
    std::uint32_t BackColor() const;
    void setBackColor(std::uint32_t c);  // also sets FocusColor to the back colour darkened by 30
    std::uint32_t ForeColor() const;
    void setForeColor(std::uint32_t c);
    std::uint32_t FocusColor() const;
    void setFocusColor(std::uint32_t c);
    std::uint32_t LightColor() const;
    void setLightColor(std::uint32_t c);
    bool UseLightColor() const;
    void setUseLightColor(bool on);
    int BackStyle() const;  // 0 gradient face, anything else plain
    void setBackStyle(int style);

    bool Enabled() const { return isEnabled(); }
    void setEnabledState(bool on);  // same as setEnabled, kept beside the other property setters

    QString Caption() const;
    void setCaption(const QString& text);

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

    int MousePointer() const;
    void setMousePointer(int shape);

    // Whether the holding window shows this button as its default (black outline).
    bool isDefault() const;
    void setDefault(bool on);

    // The container's unit for reported mouse coordinates ("Twip", "Pixel", ...).
    QString scaleUnits() const;
    void setScaleUnits(const QString& name);

    State state() const;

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
    struct Private;
    Private* d;
};

// Colour helpers of the button, usable on their own.
std::uint32_t ResolveColor(std::uint32_t c);       // system colour values become plain RGB
std::uint32_t ShadeColor(std::uint32_t c, int k);  // subtract k from each channel, clamped to 0..255
