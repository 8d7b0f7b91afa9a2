#include "popup/popup_window.h"

#include "controls/command_button.h"
#include "controls/interface_texts.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "core/extra_timer.h"
#include "core/value_of.h"
#include "platform/arabic_keyboard.h"
#include "popup/alert_sound.h"
#include "popup/desktop_notice.h"
#include "popup/on_top.h"
#include "popup/reminder_label.h"
#include "popup/reminder_text.h"
#include "popup/resting_pointer.h"
#include "shell/main_window_link.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QRandomGenerator>
#include <QScreen>
#include <algorithm>

namespace {

constexpr colour::Bgr kCloseBack{16744576};  // light blue
constexpr colour::Bgr kCloseFore{65535};     // yellow
constexpr colour::Bgr kCloseFocus{14770786};
constexpr colour::Bgr kRunningBack{255};  // red: the reminder runs its course
constexpr colour::Bgr kHeldBack{65280};   // green: the reminder is held on screen
constexpr colour::Bgr kHoldFocus{225};
constexpr colour::Bgr kCopyFore{0};
constexpr colour::Bgr kCopyFocus{4210752};
constexpr int kFrameWidth = 4;  // pixels

// The primary screen in pixels, its size also in twips.
QRect primaryScreenPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// What a screen reader finds of the popup: an alert, so that it is read out as it appears, named as a reminder;
// the remembrance is the text label inside it. The popup never takes the keyboard focus, so the reader speaks it
// without leaving what the user is doing.
class PopupAccessible : public QAccessibleWidget {
public:
    explicit PopupAccessible(QWidget* popup) : QAccessibleWidget(popup, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return interfacetexts::popupName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* popupAccessibleFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("Form1") && object && object->isWidgetType())
        return new PopupAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

Form1::Form1(const DataFolder& folder, MainWindowLink* main, QWidget* parent)
    : QWidget(parent),
      folder_(folder),
      main_(main),
      Timer2(new ExtraTimer(this)),
      sound_(new AlertSound(folder.alertSound(), this)),
      restingPointer_(new RestingPointer(this))
{
    setObjectName(QStringLiteral("Form1"));
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(popupAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    // Borderless, out of the task bar, above ordinary windows, and never taking the keyboard focus away
    // from what the user is typing in. On X11 the window manager is bypassed: a managed window that starts
    // wholly above the screen is pulled down onto it, and a reminder must slide in from beyond the edge.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                   Qt::X11BypassWindowManagerHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    // The popup never becomes the active window, and Qt shows tooltips only in the active one unless told:
    // the tooltips are all that explains the three small unlabelled buttons.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    resize(twips::size(popupgeometry::kWidth, popupgeometry::kFullHeight));

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(popupgeometry::kTickMs);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &Form1::growTick);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setUnit(ExtraTimer::Seconds);
    connect(Timer2, &ExtraTimer::timeElapsed, this, &Form1::stayElapsed);
    Timer3.setObjectName(QStringLiteral("Timer3"));
    Timer3.setInterval(popupgeometry::kTickMs);
    Timer3.setTimerType(Qt::PreciseTimer);
    connect(&Timer3, &QTimer::timeout, this, &Form1::shrinkTick);

    buildControls();
    look_ = readPopupLook(folder_, main_ ? main_->popupFontName() : QString());
    applyLook();
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twips::rect(-15, 0, 3525, 2820));
    Image1->setScaledContents(true);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Shape1 = new Shape(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(twips::rect(15, 15, 3480, 2775));
    Shape1->setBorderWidth(kFrameWidth);

    Label1 = new ReminderLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(QRect(twips::point(225, 240), remindertext::textBoxSize()));
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);

    close1 = new Command(this);
    close1->setObjectName(QStringLiteral("close1"));
    close1->setGeometry(twips::rect(0, 0, 255, 255));
    close1->setCaption(QStringLiteral("X"));
    close1->setBackStyle(1);
    close1->setUseLightColor(false);
    close1->setBackColor(kCloseBack);
    close1->setForeColor(kCloseFore);
    close1->setFocusColor(kCloseFocus);
    close1->setToolTip(tr(" أغلق النافذة "));
    close1->setSpokenName(interfacetexts::popupCloseName());
    connect(close1, &Command::Click, this, &Form1::close1_Click);

    Command1 = new Command(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips::rect(240, 0, 180, 210));
    Command1->setCaption(QString());
    Command1->setBackColor(kRunningBack);
    Command1->setFocusColor(kHoldFocus);
    Command1->setToolTip(tr("إيقاف"));
    Command1->setSpokenName(interfacetexts::popupHoldName());
    connect(Command1, &Command::Click, this, &Form1::Command1_Click);

    Command2 = new Command(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twips::rect(-30, 225, 255, 225));
    Command2->setCaption(QStringLiteral("C"));
    QFont bold = Command2->font();
    bold.setBold(true);
    Command2->setFont(bold);
    Command2->setForeColor(kCopyFore);
    Command2->setFocusColor(kCopyFocus);
    Command2->setToolTip(tr(" نسخ الذكر المعروض "));
    Command2->setSpokenName(interfacetexts::popupCopyName());
    connect(Command2, &Command::Click, this, &Form1::Command2_Click);

    // The buttons lie over the picture, the frame and the text.
    close1->raise();
    Command1->raise();
    Command2->raise();
}

void Form1::applyLook()
{
    Text3 = look_.growStep;
    Text1.Text = look_.shrinkStep;
    Text1.Tag = look_.soundFlag;
    Text2.Text = look_.verticalSide;
    Text2.Tag = look_.horizontalSide;

    QFont font(look_.fontName);
    font.setPointSizeF(look_.pointSize);
    font.setBold(look_.bold);
    font.setItalic(look_.italic);
    Label1->setFont(font);
    if (look_.textColour) {
        QPalette palette = Label1->palette();
        palette.setColor(QPalette::WindowText, *look_.textColour);
        Label1->setPalette(palette);
    }

    Image1->setPixmap(look_.picture.isNull() ? QPixmap() : QPixmap::fromImage(look_.picture));
    Shape1->setBorder(look_.frameColour, kFrameWidth);
    Shape1->setVisible(look_.frameShown);

    slide_ = {popupgeometry::effectiveStep(valueOf(Text3)), popupgeometry::effectiveStep(valueOf(Text1.Text)),
              popupgeometry::Corner::fromTexts(Text2.Text, Text2.Tag), Text1.Tag != QLatin1String("0")};
}

void Form1::showCollapsed()
{
    frame_.height = 0;
    hide();
    // The native window and the text's font are made ready now, so the first reminder slides as smoothly
    // as the later ones.
    create();
    QFontMetrics(Label1->font()).boundingRect(QStringLiteral("سبحان الله"));
}

bool Form1::canPlacePopup()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool Form1::sendsToDesktop() const
{
    if (!canPlacePopup() || (noticeChoice_ && noticeChoice_()))
        return DesktopNotice::available();
    return false;
}

void Form1::Timer_Click()
{
    if (sendsToDesktop()) {
        deliverToDesktop();
        return;
    }
    PlacePopup();
    // The text is chosen after the grow timer was switched on but before its first tick, so the popup
    // never grows with the previous text.
    showText(remindertext::pickEntry(List1_, QRandomGenerator::global()->generateDouble()));
    SetOnTop(this, true);
}

void Form1::showOccasion(const QString& text)
{
    PlacePopup();
    showText(text);
    SetOnTop(this, true);
}

void Form1::PlacePopup()
{
    const QRect screen = primaryScreenPixels();
    screenOrigin_ = screen.topLeft();
    frame_ =
        popupgeometry::placePopup(twips::fromPixels(screen.width()), twips::fromPixels(screen.height()), slide_.corner);
    hide();  // height 0
    paintedHeight_ = 0;
    // Resizing a window at every tick costs far more than moving it and changing its mask, so the window
    // takes the height the grow will end at now, once.
    windowHeight_ = popupgeometry::fullHeight(slide_.growStep);
    resize(twips::size(popupgeometry::kWidth, windowHeight_));
    if (slide_.sound)
        sound_->play();
    Timer1.start();
    notePhase();
}

void Form1::showText(const ReminderEntry& entry)
{
    QFont font = Label1->font();
    font.setPointSizeF(look_.pointSize);
    Label1->showEntry(entry, font);
}

void Form1::deliverToDesktop()
{
    // The popup stays hidden, at height 0; the stay and the withdrawal run as for a popup, so the schedule, the
    // hold and the copy behave the same, and the next interval counts from the notice's end.
    frame_.height = 0;
    hide();
    showText(remindertext::pickEntry(List1_, QRandomGenerator::global()->generateDouble()));
    if (!notice_) {
        notice_ = new DesktopNotice(this);
        connect(notice_, &DesktopNotice::copyChosen, this, &Form1::copyText);
    }
    const int seconds = stayFor(main_ ? main_->displaySeconds() : 0);
    if (!notice_->show(Label1->entry().text(), seconds)) {
        // The service refused it or went away: the popup shows this reminder, so none is lost.
        PlacePopup();
        SetOnTop(this, true);
        return;
    }
    noticeOn_ = true;
    if (slide_.sound)
        sound_->play();
    startStay();
}

void Form1::startStay()
{
    Timer2->setCount(stayFor(main_ ? main_->displaySeconds() : 0));
    Timer2->setEnabled(true);
    Timer1.stop();
    notePhase();
}

void Form1::growTick()
{
    if (popupgeometry::growTick(frame_, slide_.growStep, slide_.corner.bottom) == popupgeometry::Tick::Finished) {
        startStay();
        return;
    }
    applyFrame();
    if (!isVisible()) {
        show();
        announce();
    }
    paintUncovered();
    emit heightChanged(frame_.height);
}

int Form1::stayFor(int displaySeconds) const
{
    return stayRule_ ? stayRule_(displaySeconds, Label1->entry()) : displaySeconds;
}

void Form1::stayElapsed()
{
    startShrinking();
    Timer2->setEnabled(false);
    notePhase();
}

void Form1::startShrinking()
{
    // A withdrawal wins over a grow still under way; both at once could hold the height still for ever.
    Timer1.stop();
    Timer3.start();
}

void Form1::shrinkTick()
{
    if (popupgeometry::shrinkTick(frame_, slide_.shrinkStep) == popupgeometry::Tick::Finished) {
        if (notice_)
            notice_->finish();
        noticeOn_ = false;
        hide();
        Timer3.stop();
        notePhase();
        emit heightChanged(0);
        // The next interval counts from here, so reminders never overlap.
        if (main_)
            main_->setLongTimerEnabled(true);
        return;
    }
    applyFrame();
    emit heightChanged(frame_.height);
}

void Form1::applyFrame()
{
    windowHeight_ = std::max(windowHeight_, frame_.height);
    const QRect window = twips::rect(frame_.left, frame_.top, popupgeometry::kWidth, windowHeight_);
    if (size() != window.size())
        resize(window.size());
    move(window.topLeft() + screenOrigin_);
    setMask(QRegion(0, 0, window.width(), twips::toPixels(frame_.height)));
    restingPointer_->windowMoved();
}

void Form1::paintUncovered()
{
    // The rows a growing mask uncovers were last painted, if ever, for an earlier reminder, and changes made
    // while the popup was hidden (the new text) were never painted: the backing store would only show the
    // old picture again. Paint each newly shown strip afresh.
    const int shown = twips::toPixels(frame_.height);
    if (shown <= paintedHeight_)
        return;
    update(QRect(0, paintedHeight_, width(), shown - paintedHeight_));
    paintedHeight_ = shown;
}

void Form1::announce()
{
    // Showing the window already tells AT-SPI readers; the alert event is what UI Automation readers wait for.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void Form1::Command1_Click()
{
    if (Command1->BackStyle() == 0) {
        Command1->setBackStyle(1);
        Command1->setToolTip(tr(" استمرار "));
        Command1->setBackColor(kHeldBack);
        Timer2->setEnabled(false);
    } else {
        Command1->setBackStyle(0);
        Command1->setToolTip(tr(" إيقاف "));
        Command1->setBackColor(kRunningBack);
        startShrinking();
        close1->SetFocus();
    }
    notePhase();
}

void Form1::Command2_Click()
{
    copyText(Label1->entry().text());
    Command1->SetFocus();
}

void Form1::copyText(const QString& text)
{
    platform::activateArabicKeyboardLayout();
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
}

void Form1::close1_Click()
{
    // Stop destroys this popup; run it once the button's click has unwound, never from inside it.
    MainWindowLink* main = main_;
    QPointer<QWidget> mainWidget = main ? main->widget() : nullptr;
    const bool hasWidget = !mainWidget.isNull();
    QTimer::singleShot(0, qApp, [main, mainWidget, hasWidget] {
        if (!main || (hasWidget && mainWidget.isNull()))
            return;
        main->Command2_Click();
        main->Command1_Click();
    });
}

void Form1::stopTimers()
{
    Timer1.stop();
    Timer2->setEnabled(false);
    Timer3.stop();
    noticeOn_ = false;
    notePhase();
}

void Form1::hidePopup()
{
    hide();
}

bool Form1::anyTimerActive() const
{
    return Timer1.isActive() || Timer2->enabled() || Timer3.isActive();
}

Form1::Phase Form1::phase() const
{
    if (Timer1.isActive())
        return Phase::Growing;
    if (Timer3.isActive())
        return Phase::Shrinking;
    if (Timer2->enabled())
        return Phase::Shown;
    if ((isVisible() && frame_.height > 0) || noticeOn_)
        return Phase::Held;
    return Phase::Idle;
}

void Form1::notePhase()
{
    const Phase now = phase();
    if (now == lastPhase_)
        return;
    lastPhase_ = now;
    emit phaseChanged(now);
}
