#pragma once
// The program's own push button: its properties, the pointer and the keys. Its look is command_face.h's, what a
// screen reader finds of it command_accessible.h's.

#include "controls/colour.h"

#include <QSize>
#include <QWidget>

class Command : public QWidget {
    Q_OBJECT
public:
    enum State { Normal = 0, Pressed = 1, Hover = 2 };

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

    void setEnabledState(bool on) { setEnabled(on); }  // same as setEnabled, kept beside the other setters

    QString Caption() const;
    void setCaption(const QString& text);
    // The name a screen reader gives the button in place of its caption (a letter, a picture or nothing).
    void setSpokenName(const QString& name);

    State state() const;

    void SetFocus();  // gives the button the keyboard focus, and the focus ring

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Click();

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
    void followPointer(bool inside);
    void press(Qt::MouseButton button);
    void takeFocusRing();
    struct Private;
    Private* d;
};
