#include "main_window/main_window.h"

#include "controls/caption_direction.h"
#include "controls/command_button.h"
#include "controls/link_label.h"
#include "controls/png_pictures.h"
#include "controls/shape.h"
#include "controls/tray_area.h"
#include "controls/twips.h"
#include "controls/window_builder.h"
#include "controls/window_placement.h"
#include "core/resources.h"
#include "core/service_addresses.h"
#include "core/settings_files.h"
#include "core/web_browser.h"
#include "main_window/digits_line_edit.h"
#include "main_window/schedule_messages.h"
#include "main_window/tray_menu.h"
#include "platform/window_frame.h"
#include "shell/active_group_save.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// Translated where shown: the catalogue is installed after the statics are made.
const char* const kCaption = QT_TRANSLATE_NOOP("Form2", " Qorvel - الإصدار الرابع ");
const char* const kTrayTip = QT_TRANSLATE_NOOP("Form2", "برنامج Qorvel");
constexpr QRgb kLightYellow = 0xFFFFC0;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kPaleBlue = 0x7F7FFF;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kGreen = 0x00FF00;
constexpr QRgb kBrown = 0x804000;
constexpr colour::Bgr kWhiteLight{0xFFFFFF};
constexpr colour::Bgr kGreenLight{0x00FF00};

void setTextColour(QWidget* w, QRgb rgb)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(rgb));
    p.setColor(QPalette::ButtonText, QColor::fromRgb(rgb));
    w->setPalette(p);
}

QFont boldFont(const QFont& base, qreal points)
{
    QFont f = base;
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

}  // namespace

Form2::Form2(const DataFolder& folder, Schedule::PopupFactory makePopup, QWidget* parent)
    : QMainWindow(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      schedule_(folder, std::move(makePopup))
{
    initCoreResources();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr(kCaption));
    setLayoutDirection(build::direction());
    setWindowFlag(Qt::Dialog, false);
    connect(&schedule_, &Schedule::startRefused, this,
            [this](Schedule::StartCheck why) { schedulemessages::tellStartRefused(this, why); });
    connect(&schedule_, &Schedule::settingsNotSaved, this, [this] { schedulemessages::tellSettingsNotSaved(this); });

    // The menu bar and the controls are built at the first showing (see setVisible): a start into the
    // notification area never lays out their text, so it never loads a font.
    buildTray();
    // The window is exactly its menu bar and its designed client area: it can't be maximised or resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(&schedule_, &Schedule::stateChanged, this, &Form2::showState);
    connect(&schedule_, &Schedule::fieldsChanged, this, &Form2::refreshFields);
    connect(&schedule_, &Schedule::statusChanged, this, &Form2::refreshTrayTip);

    Timer2_.setSingleShot(true);
    Timer2_.setInterval(1000);
    connect(&Timer2_, &QTimer::timeout, &schedule_, &Schedule::fillDefaults);

    Timer7_.setInterval(400);
    connect(&Timer7_, &QTimer::timeout, this, &Form2::blinkStartButton);

    showState(false);
}

Form2::~Form2() = default;

void Form2::setVisible(bool visible)
{
    if (visible && !client_) {
        // Its own controls take the desktop's font: the Windows names and their substitutes are for the windows
        // the catalogue opens, which install them first.
        buildMenus();
        buildControls();
        refreshFields();
        showState(schedule_.running());
    }
    if (visible) {
        // The frame offers no resizing and no maximise button; the hints must stand before the window maps.
        create();
        platform::offerNoResizing(windowHandle());
    }
    QMainWindow::setVisible(visible);
}

void Form2::buildControls()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(twips::size(4500, 4245));
    setCentralWidget(client_);

    setLeftToRightCaption(build::label(client_, "Label10", {}, {2100, 900, 2340, 300}),
                          tr(" :وقت ظهور شاشة التذكير كل"));

    const QFont numberFont = boldFont(font(), 9.75);
    // Yellow boxes with blue digits, pale blue while the schedule runs. A palette, not a style sheet: the same
    // pixels without Qt's style-sheet engine (its code, its parse and its polish) at start. Fusion draws the
    // frame from the window colour, so that is the box's colour too.
    QPalette numberColours;
    numberColours.setColor(QPalette::Base, QColor::fromRgb(kLightYellow));
    numberColours.setColor(QPalette::Window, QColor::fromRgb(kLightYellow));
    numberColours.setColor(QPalette::Text, QColor::fromRgb(kBlue));
    numberColours.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgb(kPaleBlue));
    Text1_ = new DigitsLineEdit(client_);
    Text1_->setObjectName(QStringLiteral("Text1"));
    build::place(Text1_, {690, 870, 1320, 315});
    Text2_ = new DigitsLineEdit(client_);
    Text2_->setObjectName(QStringLiteral("Text2"));
    build::place(Text2_, {975, 1905, 1020, 345});
    for (DigitsLineEdit* box : {Text1_, Text2_}) {
        box->setFont(numberFont);
        box->setAlignment(Qt::AlignCenter);
        box->setPalette(numberColours);
        box->setText(QStringLiteral("0"));
    }
    connect(Text1_, &QLineEdit::textChanged, this, [this](const QString& t) { schedule_.background.Text1 = t; });
    connect(Text2_, &QLineEdit::textChanged, this, [this](const QString& t) { schedule_.background.Text2 = t; });

    Option1_ = new QRadioButton(tr("ثانية"), client_);
    Option1_->setObjectName(QStringLiteral("Option1"));
    build::place(Option1_, {1380, 1215, 615, 255});
    Option2_ = new QRadioButton(tr("دقيقة"), client_);
    Option2_->setObjectName(QStringLiteral("Option2"));
    build::place(Option2_, {690, 1215, 690, 255});
    for (QRadioButton* option : {Option1_, Option2_}) {
        option->setAutoFillBackground(true);
        QPalette p = option->palette();
        // A radio button fills its background with the button colour, not the window colour.
        p.setColor(QPalette::Window, QColor::fromRgb(kLightYellow));
        p.setColor(QPalette::Button, QColor::fromRgb(kLightYellow));
        p.setColor(QPalette::WindowText, QColor::fromRgb(kRed));
        option->setPalette(p);
    }
    Option1_->setChecked(true);
    // Tab reads the window from the top: the interval, its unit under it, then the display time.
    QWidget::setTabOrder(Text1_, Option1_);
    QWidget::setTabOrder(Option1_, Option2_);
    QWidget::setTabOrder(Option2_, Text2_);
    connect(Option1_, &QRadioButton::toggled, this, [this](bool on) { schedule_.background.Option1 = on; });
    connect(Option2_, &QRadioButton::toggled, this, [this](bool on) { schedule_.background.Option2 = on; });

    setLeftToRightCaption(build::label(client_, "Label3", {}, {2070, 1995, 2160, 300}),
                          tr(" :   مدة بقاء شاشة التذكير "));
    // The unit stands left of the display-time box, which overlaps its designed place: its right edge stops
    // at the box and it takes the width its text needs.
    QLabel* label4 = build::label(client_, "Label4", tr(" ثانية"), {555, 2025, 495, 255});
    const int boxLeft = twips::toPixels(975) - 2;  // the display-time box's, in the design
    const int label4Width = std::max(label4->sizeHint().width(), boxLeft - twips::toPixels(555));
    build::place(label4, {twips::fromPixels(boxLeft - label4Width), twips::fromPixels(label4->y()),
                          twips::fromPixels(label4Width), twips::fromPixels(label4->height())});
    build::label(client_, "Label5", tr("حالة البرنامج :"), {1035, 2835, 1080, 255});

    Shape1_ = new Shape(Shape::Kind::Ellipse, client_);
    Shape1_->setObjectName(QStringLiteral("Shape1"));
    Shape1_->setBorder(Qt::black, 1);
    Shape1_->setFill(QColor::fromRgb(kRed));
    build::place(Shape1_, {735, 2805, 255, 255});

    Command1_ = new Command(client_);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setCaption(tr("ابدأ"));
    build::place(Command1_, {3525, 2775, 780, 375});
    Command1_->setFocusColor(colour::Bgr(12241870));
    connect(Command1_, &Command::Click, this, &Form2::startByUser);

    Command2_ = new Command(client_);
    Command2_->setObjectName(QStringLiteral("Command2"));
    Command2_->setCaption(tr("قـف"));
    build::place(Command2_, {2685, 2775, 780, 375});
    connect(Command2_, &Command::Click, this, &Form2::Command2_Click);

    Label1_ = build::label(client_, "Label1", tr("اضغط على زر \"تصغير\""), {510, 3030, 1815, 255});
    setTextColour(Label1_, kBrown);

    auto* link = new LinkLabel(tr("قم بزيارة لموقع البرنامج"), client_);
    link->setObjectName(QStringLiteral("Label6"));
    build::place(link, {1935, 3705, 2370, 345});
    link->setAlignment(build::mirrored(Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignVCenter);
    link->setFont(boldFont(font(), 9.75));
    for (auto setColour : {&LinkLabel::setNormalColor, &LinkLabel::setHoverColor, &LinkLabel::setPressedColor})
        (link->*setColour)(QColor::fromRgb(kRed));
    link->setToolTip(tr("   لا تنس التوقيع في سجل الزوار  "));
    connect(link, &LinkLabel::clicked, this, [this] { openWebPage(1); });
    Label6_ = link;

    auto* frame = new QFrame(client_);
    frame->setObjectName(QStringLiteral("Shape2"));
    frame->setFrameShape(QFrame::Box);
    build::place(frame, {90, 3525, 1230, 645});

    auto* update = new QPushButton(tr("فحص التحديث"), client_);
    update->setObjectName(QStringLiteral("Command3"));
    build::place(update, {135, 3555, 1155, 315});
    connect(update, &QPushButton::clicked, this, [this] { stopThenOpen(AppWindow::update1); });

    auto* direct = new QPushButton(tr("مباشر"), client_);
    direct->setObjectName(QStringLiteral("Command4"));
    build::place(direct, {135, 3855, 1155, 300});
    connect(direct, &QPushButton::clicked, this, &Form2::Command4_Click);
}

void Form2::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto addSeparator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QLatin1String(name)); };

    QMenu* file = bar->addMenu(tr("ملف"));
    file->setObjectName(QStringLiteral("File"));
    addMenuItem(file, "Dir", tr("مباشر..."), [this] { Command4_Click(); });
    addMenuItem(file, "SFde", tr("ارسل البرنامج لصديق"), [this] { stopThenOpen(AppWindow::SendFrd); });
    addMenuItem(file, "joinus", tr("انضم للقائمة البريدية"), [this] { stopThenOpen(AppWindow::MailList); });
    addSeparator(file, "no");
    addMenuItem(file, "exit", tr("خروج"), [this] { Exit(); });

    QMenu* options = bar->addMenu(tr("خيارات"));
    options->setObjectName(QStringLiteral("op"));
    addMenuItem(options, "add", tr("الأذكار و تعديلها"), [this] {
        stopThenOpen(AppWindow::Form5);
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    addSeparator(options, "dash");
    addMenuItem(options, "Setting", tr("إعدادات"), [this] {
        stopThenOpen(AppWindow::Form3);
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));

    QMenu* help = bar->addMenu(tr("مساعدة"));
    help->setObjectName(QStringLiteral("help"));
    addMenuItem(help, "update", tr("فحص إصدارة البرنامج"), [this] { stopThenOpen(AppWindow::update1); });
    addSeparator(help, "none");
    addMenuItem(help, "InstructionM", tr("تعليمات و إرشادات"), [this] { stopThenOpen(AppWindow::Instruction); });
    addMenuItem(help, "Support", tr("*دعم البرنامج و نشره *"), [this] { stopThenOpen(AppWindow::Form6); });
    addMenuItem(help, "SFr", tr("ارسل البرنامج لصديق"), [this] { stopThenOpen(AppWindow::SendFrd); });
    addMenuItem(help, "join_us", tr("انضم للقائمة البريدية"), [this] { stopThenOpen(AppWindow::MailList); });
    addSeparator(help, "line");
    addMenuItem(help, "AboutPro", tr("عن البرنامج"), [this] { stopThenOpen(AppWindow::program); });
    addMenuItem(help, "AboutME", tr("عن المبرمج"), [this] { stopThenOpen(AppWindow::aboutmeform); });

    QAction* minimize = bar->addAction(tr("تصغير"));
    minimize->setObjectName(QStringLiteral("Minimize"));
    connect(minimize, &QAction::triggered, this, &Form2::Minimize);
}

// Two menus that never stand in the menu bar, the tray icon's and the settings dialog's, are made the first
// time they are asked for: most runs never open them.
QMenu* Form2::trayMenu()
{
    if (tary_)
        return tary_;
    auto* menu = new TrayMenu(schedule_, this);
    connect(menu, &TrayMenu::groupChosen, this, &Form2::chooseGroup);
    tary_ = menu;
    tary_->setTitle(QStringLiteral("tary"));
    tary_->setObjectName(QStringLiteral("tary"));
    tary_->setLayoutDirection(layoutDirection());  // a menu made after the window took its direction
    addMenuItem(tary_, "exit2", tr("خروج"), [this] { Exit(); });
    tary_->addSeparator()->setObjectName(QStringLiteral("none2"));
    addMenuItem(tary_, "Options2", tr("إعدادات"), [this] {
        Restore();
        stopThenOpen(AppWindow::Form3);
    });
    tary_->addSeparator()->setObjectName(QStringLiteral("love"));
    addMenuItem(tary_, "Max", tr("تكبير"), [this] { Restore(); });
    return tary_;
}

QMenu* Form2::settingsMenu()
{
    if (!try_) {
        try_ = new QMenu(QStringLiteral("try"), this);
        try_->setObjectName(QStringLiteral("try"));
        try_->setLayoutDirection(layoutDirection());
        addMenuItem(try_, "more", tr("تنزيل المزيد من الخلفيات من الانترنت"), [this] { openWebPage(3); });
    }
    return try_;
}

void Form2::refreshTrayTip()
{
    TA1_->toolTipChanged();
}

QString Form2::trayTipText() const
{
    QStringList more;
    if (const QString prayer = schedule_.dayRhythm().nextPrayerLine(); !prayer.isEmpty())
        more << prayer;
    more << schedule_.dayRhythm().hijriDateLine();
    return traytip::text(schedule_.status(), schedule_.now(), more);
}

void Form2::chooseGroup(int group)
{
    if (!activegroup::save(schedule_.folder(), group, this))
        return;
    schedule_.readActiveGroup();
    schedule_.Wiswis2_click();
}

void Form2::buildTray()
{
    QIcon icon = windowIcon();
    if (icon.isNull())
        icon = QIcon(readPng(QStringLiteral(":/icons/qorvel-32.png")));
    TA1_ = new TrayArea(icon, tr(kTrayTip), this);
    TA1_->setObjectName(QStringLiteral("TA1"));
    connect(TA1_, &TrayArea::mouseEvent, this, [this](int button) {
        if (button == 2)
            trayMenu()->popup(QCursor::pos());
    });
    connect(TA1_, &TrayArea::restoreRequested, this, &Form2::Restore);
    // The tip names the next prayer: made only once the icon shows, and the user's place is known by then.
    TA1_->setToolTipSource([this] { return trayTipText(); });
}

void Form2::startUp(std::optional<ExtraSettings> extras)
{
    writeWindirRecord(schedule_.folder().appFolder());
    schedule_.loadStoredSettings(std::move(extras));
    watchActiveGroup();
    if (Shape1_)
        Shape1_->setFill(QColor::fromRgb(kRed));

    if (Schedule::startsAtOnce(schedule_.background.Text1)) {
        Command2_Click();
        Minimize();
        Command1_Click();

    } else {
        Command2_Click();
        show();
        Shape1_->setFill(QColor::fromRgb(kRed));
        Command2_->setEnabled(false);
        Text1_->setFocus();
        if (removeOlderRunValues_)
            removeOlderRunValues_();
    }
    Timer2_.start();
}

void Form2::watchActiveGroup()
{
    // The group chooser writes option.txt by replacing it, so watch the folder as well as the file.
    groupWatcher_ = new QFileSystemWatcher(this);
    const QString option = schedule_.folder().file(datafiles::kOption);
    const bool watching = groupWatcher_->addPath(schedule_.folder().dataFolder());
    groupWatcher_->addPath(option);
    auto follow = [this, option] {
        schedule_.readActiveGroup();
        if (!groupWatcher_->files().contains(option))
            groupWatcher_->addPath(option);
    };
    // The folder tells of every file written there (the program's own background.txt at each Start among them);
    // it matters only while option.txt itself is not watched: missing, or just replaced, which its own watch tells.
    connect(groupWatcher_, &QFileSystemWatcher::directoryChanged, this, [this, option, follow] {
        if (!groupWatcher_->files().contains(option))
            follow();
    });
    connect(groupWatcher_, &QFileSystemWatcher::fileChanged, this, follow);
    if (!watching) {
        // No change notices here (an unusual file system): read it every second instead.
        Timer4_.setInterval(1000);
        connect(&Timer4_, &QTimer::timeout, &schedule_, &Schedule::readActiveGroup);
        Timer4_.start();
    }
}

void Form2::setRunsAtLogon(bool on)
{
    schedule_.background.Text6 = on ? QStringLiteral("1") : QStringLiteral("0");
}

ActiveGroup Form2::activeGroup() const
{
    // Text9 holds option.txt's number once it is read, and its own name before.
    bool number = false;
    const int group = schedule_.Text9.toInt(&number);
    const bool named = number && activegroup::isStoredGroup(group) && schedule_.Text9 == QString::number(group);
    return named ? ActiveGroup(group) : ActiveGroup::None;
}

void Form2::Command1_Click()
{
    schedule_.Start();
}

void Form2::startByUser()
{
    schedule_.Start(Schedule::PauseOnStart::End);
}

void Form2::Command2_Click()
{
    schedule_.Stop();
}

void Form2::Command4_Click()
{
    stopThenOpen(AppWindow::MailForm);
}

void Form2::showWindow(AppWindow window)
{
    if (openWindow_)
        openWindow_(window);
}

void Form2::popupTryMenu(const QPoint& globalPos)
{
    settingsMenu()->popup(globalPos);
}

void Form2::stopThenOpen(AppWindow window)
{
    Command2_Click();
    showWindow(window);
    // The settings and the group chooser write extras.txt: a new place or method reaches the day's rhythm (and the
    // next prayer in the tooltip) now, not at the next Start.
    schedule_.loadExtraSettings();
}

void Form2::openWebPage(int ad)
{
    webbrowser::open(clickCounterUrl(ad));
}

void Form2::showState(bool running)
{
    if (!client_)
        return;  // not built yet: the first showing shows the state as it is then
    Shape1_->setFill(QColor::fromRgb(running ? kGreen : kRed));
    Command1_->setEnabled(!running);
    Command2_->setEnabled(running);
    Text1_->setEnabled(!running);
    Text2_->setEnabled(!running);
    Option1_->setEnabled(!running);
    Option2_->setEnabled(!running);
    Label1_->setVisible(running);
    if (!running && isVisible())
        Text1_->setFocus();
    updateBlinking();
}

void Form2::refreshFields()
{
    if (!client_)
        return;
    Text1_->setText(schedule_.background.Text1);
    Text2_->setText(schedule_.background.Text2);
    Option1_->setChecked(schedule_.background.Option1);
    Option2_->setChecked(schedule_.background.Option2);
}

void Form2::Minimize()
{
    if (!TrayArea::isAvailable()) {
        // Without a notification area the window could never come back: minimise to the task bar instead.
        // A window never shown before may still be mapped in its normal state; minimise it again then.
        minimisePending_ = !placed_;
        showMinimized();
        return;
    }
    // The tray waits for the event loop before an icon leaves it, so this makes and docks the icon's window once.
    TA1_->setVisible(true);
    TA1_->setVisible(false);
    TA1_->setVisible(true);
    inTray_ = true;
    hide();
}

void Form2::Restore()
{
    minimisePending_ = false;
    showNormal();
    raise();
    activateWindow();
    TA1_->setVisible(false);
    inTray_ = false;
    if (Text1_->isEnabled())
        Text1_->setFocus();
}

void Form2::Exit()
{
    if (exiting_)
        return;
    exiting_ = true;
    TA1_->setVisible(true);
    TA1_->setVisible(false);
    schedule_.Stop();
    close();
    // Every event loop ends, a message box's too: an exit asked for while one waits (a termination signal during
    // a start-up message) is not lost, and the code that opened the box ends with the program.
    QCoreApplication::exit(0);
}

void Form2::closeEvent(QCloseEvent* event)
{
    event->accept();
    Exit();
}

void Form2::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!placed_ && !event->spontaneous()) {
        // Centred by the program itself, so it holds with any window manager or none.
        placed_ = true;
        placement::centreOnScreen(this);
    }
    updateBlinking();
}

void Form2::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // A window manager that ignores the fixed size may still maximise it: undo that at once.
    constexpr Qt::WindowStates stretched = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (windowState() & stretched)
        QTimer::singleShot(0, this, [this, stretched] { setWindowState(windowState() & ~stretched); });
    if (minimisePending_ && !(windowState() & Qt::WindowMinimized)) {
        minimisePending_ = false;
        QTimer::singleShot(0, this, &QWidget::showMinimized);
    }
}

void Form2::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    updateBlinking();
}

void Form2::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // Decoded at the first showing, not while the program waits hidden in the notification area.
    if (background_.isNull()) {
        // Converted in place: the decoded rows shrink into the kept ones, no second picture is made and copied.
        background_ = readPngImage(QStringLiteral(":/pictures/main_background.png"));
        background_.convertTo(QImage::Format_RGB888);
    }
    if (background_.isNull())
        return;
    // The picture is a little taller than the client area. Drawn scaled over more than a band of rows at once,
    // Qt hands the rows to helper threads, which the first painting made for this alone; band by band it draws
    // the same pixels on this thread.
    QPainter p(this);
    const QRect target = client_->geometry();
    constexpr int kBandRows = 48;
    for (int top = target.top(); top <= target.bottom(); top += kBandRows) {
        const QRect band = QRect(target.left(), top, target.width(), kBandRows).intersected(event->rect());
        if (band.isEmpty())
            continue;
        p.setClipRect(band);
        p.drawImage(target, background_);
    }
}

void Form2::blinkStartButton()
{
    const colour::Bgr light = Command1_->LightColor();
    if (light == kWhiteLight)
        Command1_->setLightColor(kGreenLight);
    else if (light == kGreenLight)
        Command1_->setLightColor(kWhiteLight);
}

// The blink shows only on an enabled Start button in a shown window; anywhere else it would only cost
// wake-ups, so the timer runs just then.
void Form2::updateBlinking()
{
    const bool shows = Command1_ && isVisible() && !isMinimized() && Command1_->isEnabled();
    if (shows && !Timer7_.isActive())
        Timer7_.start();
    else if (!shows)
        Timer7_.stop();
}
