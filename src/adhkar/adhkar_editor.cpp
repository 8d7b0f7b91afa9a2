#include "adhkar/adhkar_editor.h"

#include "adhkar/entry_input_box.h"
#include "adhkar/entry_text.h"
#include "adhkar/group_file_saver.h"
#include "adhkar/list_control.h"
#include "controls/bounded_item_delegate.h"
#include "controls/command_button.h"
#include "controls/message_box.h"
#include "controls/twips.h"
#include "controls/window_builder.h"
#include "core/file_io.h"
#include "core/list_file.h"
#include "shell/main_window_link.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

namespace {

constexpr colour::Bgr kButtonBack{0xFFC0C0};   // RGB(192, 192, 255)
constexpr colour::Bgr kButtonFocus{0xE1A2A2};  // RGB(162, 162, 225)
constexpr colour::Bgr kFinishText{0x004080};   // RGB(128, 64, 0)
constexpr colour::Bgr kFinishLight{0xC0C0FF};  // RGB(255, 192, 192)
constexpr colour::Bgr kActionText{0xFF0000};   // RGB(0, 0, 255)
constexpr colour::Bgr kActionLight{0xFFC0C0};  // RGB(192, 192, 255)

constexpr int kClientWidth = 4485;
constexpr int kClientHeight = 3255;
constexpr int kModeHeight = 6510;      // outer height with the lower panel in view
constexpr int kFinishedHeight = 3720;  // outer height with the lower panel hidden
// Frame and title bar assumed until the window system tells us: the design's closed outer height less its client.
constexpr int kDesignFrame = kFinishedHeight - kClientHeight;
constexpr int kListHeight = 1785;
constexpr int kDeleteListHeight = 3735;
constexpr int kMoveUp = 1500;
constexpr int kLabel3Right = 1260 + 315;
constexpr int kListBatch = 500;  // rows measured at a time: far more than the list shows, a few ms of work

QString errorTitle()
{
    return QCoreApplication::translate("Form4", "    حدث خطأ    ");
}
QString warningTitle()
{
    return QCoreApplication::translate("Form4", "تنبيه");
}

// What a list line holds of an entry: enough for the line to show its start and the mark of a cut.
QString listedPart(const QString& entry)
{
    return entry.left(BoundedItemDelegate::kMaxShownCharacters + 1);
}

QFont msSansSerif(double points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    return font;
}

}  // namespace

Form4::Form4(const DataFolder& folder, MainWindowLink* main, QWidget* parent)
    : QDialog(parent), folder_(folder), main_(main)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("الاضافة والتعديل"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setLayoutDirection(build::direction());
    setFont(msSansSerif(9.75));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Midlight));
    setPalette(pal);
    setAutoFillBackground(true);
    resize(twips::size(kClientWidth, kClientHeight));

    saver_ = new GroupFileSaver(this);
    connect(saver_, &GroupFileSaver::finished, this, &Form4::saveEnded);
    buildControls();

    const ActiveGroup active = main_ ? main_->activeGroup() : ActiveGroup::None;
    group_ = active == ActiveGroup::None ? QString() : QString::number(int(active));
    loadList();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const int outerHeight = height() + twips::toPixels(kDesignFrame);
        move(area.center().x() - width() / 2, area.center().y() - outerHeight / 2);
    }

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setSingleShot(true);
    Timer1_->setInterval(100);
    connect(Timer1_, &QTimer::timeout, this, &Form4::moveUp);
}

Form4::~Form4() = default;

void Form4::buildControls()
{
    const QFont small = msSansSerif(8.25);
    const auto button = [&](const char* name, const QString& caption, QRect place) {
        auto* b = new Command(this);
        b->setObjectName(QLatin1String(name));
        b->setFont(small);
        b->setCaption(caption);
        build::placePixels(b, place);
        b->setBackColor(kButtonBack);
        b->setFocusColor(kButtonFocus);
        return b;
    };
    const auto label = [&](const char* name, const QString& caption, QRect place) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QLatin1String(name));
        l->setFont(small);
        build::placePixels(l, place);
        l->setAlignment(build::mirrored(Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignTop);
        l->setWordWrap(true);
        return l;
    };

    Command2_ = button("Command2", tr("الإضافة"), twips::rect(2940, 120, 1395, 975));
    Command3_ = button("Command3", tr("التعديل"), twips::rect(1560, 120, 1395, 975));
    Command4_ = button("Command4", tr("الحذف"), twips::rect(240, 120, 1335, 975));
    for (Command* b : {Command2_, Command3_, Command4_}) {
        b->setForeColor(colour::Bgr(0x000000));
    }

    Label1_ = label("Label1", tr(" العبارات المضافة لهذا القسم من البرنامح :"), twips::rect(1140, 1230, 3255, 255));
    Label3_ = label("Label3", QString(), twips::rect(1260, 1230, 315, 195));
    Label3_->setWordWrap(false);
    Label4_ = label("Label4", tr("+ 155 ع .مدمجة"), twips::rect(0, 1230, 1335, 255));
    Label4_->setVisible(false);

    List1_ = new QListWidget(this);
    List1_->setObjectName(QStringLiteral("List1"));
    // The list and the input box hold remembrances: Arabic, right to left in either language.
    List1_->setLayoutDirection(Qt::RightToLeft);
    build::placePixels(List1_, twips::rect(90, 1470, 4290, 1710));
    List1_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is measured by shaping its text; a group of tens of thousands of entries is measured a batch
    // at a time between events, so the window shows its first rows at once and never stops answering.
    List1_->setLayoutMode(QListView::Batched);
    List1_->setBatchSize(kListBatch);
    connect(List1_, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1_, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });

    // Starts right below the list, so that the add mode's two-line prompt clears the input box.
    Label2_ = label("Label2", tr("التعديل والاضافة :"), twips::rect(255, 3300, 4080, 510));

    Text1_ = new EntryInputBox(this);
    connect(Text1_, &EntryInputBox::refused, this, &Form4::refuse);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setFont(small);
    build::placePixels(Text1_, twips::rect(240, 3780, 4095, 1695));
    // The captions name the box and the list for a screen reader (a list takes no buddy: its name is set).
    Label2_->setBuddy(Text1_);
    List1_->setAccessibleName(Label1_->text().trimmed());
    Text1_->setLayoutDirection(Qt::RightToLeft);
    // Long lines wrap at the box's edge: without wrapping, Qt misplaces right-to-left lines that are wider than
    // the box, and a remembrance is easier to check when it is seen whole.
    Text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1_->setTabChangesFocus(true);
    QTextOption option = Text1_->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    Text1_->document()->setDefaultTextOption(option);

    Command5_ = button("Command5", tr("إنهاء المهمة"), twips::rect(195, 5535, 1935, 495));
    Command5_->setForeColor(kFinishText);
    Command5_->setLightColor(kFinishLight);
    Command1_ = button("Command1", tr("إضافة"), twips::rect(2115, 5535, 2175, 495));
    Command1_->setForeColor(kActionText);
    Command1_->setLightColor(kActionLight);
    // Tab reads the bottom row from the right, as the eye does: Add, then Finish.
    QWidget::setTabOrder(Command1_, Command5_);

    // The count sits over the heading's left end.
    Label3_->raise();

    connect(Command2_, &Command::Click, this, &Form4::Command2_Click);
    connect(Command3_, &Command::Click, this, &Form4::Command3_Click);
    connect(Command4_, &Command::Click, this, &Form4::Command4_Click);
    connect(Command5_, &Command::Click, this, &Form4::Command5_Click);
    connect(Command1_, &Command::Click, this, &Form4::Command1_Click);
}

void Form4::setGroup(const QString& group)
{
    group_ = group;
    loadList();
}

QString Form4::groupFile() const
{
    // Only the first three groups are the user's to edit; the fourth is the delivered Quran list.
    for (int group = 1; group <= 3; ++group) {
        if (group_ == QString::number(group))
            return folder_.file(QLatin1String(datafiles::groupFile(group)));
    }
    return {};
}

bool Form4::saving() const
{
    return saver_->busy();
}

void Form4::loadList()
{
    saver_->wait();  // the file read back must hold the last change
    const bool whole = readGroupFile();
    Label3_->setText(QString::number(List1_->count()));
    // Keep the count's right edge where it is and let a long number grow to the left.
    const int needed = Label3_->fontMetrics().horizontalAdvance(Label3_->text()) + 2;
    const int width = std::max(twips::toPixels(315), needed);
    build::placePixels(Label3_, QRect(twips::toPixels(kLabel3Right) - width, Label3_->y(), width, Label3_->height()));
    checkEmptyList();
    if (!whole) {
        setModeButtonsEnabled(false);
        if (isVisible())
            tellRefusal();
    }
}

bool Form4::readGroupFile()
{
    const QString path = groupFile();
    if (path.isEmpty()) {
        entries_.clear();
        refusal_ = GroupEntries::Refusal::None;
    } else {
        refusal_ = entries_.load(path);
    }
    cut_ = {};
    List1_->clear();
    QStringList listed;
    listed.reserve(entries_.size());
    for (qsizetype i = 0; i < entries_.size(); ++i)
        listed.append(entries_.text(i, BoundedItemDelegate::kMaxShownCharacters + 1));
    ListControl::AddItems(List1_, listed);
    fitListWidth();
    return !refused();
}

void Form4::fitListWidth()
{
    ListControl::FitListWidth(List1_, int(entries_.longest()));
}

void Form4::tellRefusal()
{
    const QString name = QFileInfo(groupFile()).fileName();
    QString why;
    if (refusal_ == GroupEntries::Refusal::TooLarge) {
        why = tr("الملف «%1» أكبر من أن تعرضه هذه النافذة كاملاً (أكثر من %2 عبارة أو %3 ميغابايت)")
                  .arg(name)
                  .arg(GroupEntries::kMostEntries)
                  .arg(fileio::kMaxReadBytes / (1024 * 1024));
    } else {
        why = tr("تعذرت قراءة الملف «%1» كاملاً").arg(name);
    }
    refuse(why + tr("، فلا يمكن تعديل عباراته من هنا حتى لا يضيع شيء مما فيه. بقي الملف كما هو."));
}

void Form4::checkEmptyList()
{
    if (List1_ && List1_->count() == 0) {
        Command3_->setEnabled(false);
        Command4_->setEnabled(false);
    }
}

void Form4::setModeButtonsEnabled(bool on)
{
    Command2_->setEnabled(on);
    Command3_->setEnabled(on);
    Command4_->setEnabled(on);
}

void Form4::setOuterHeight(int heightTwips)
{
    int frame = frameGeometry().height() - geometry().height();
    if (frame <= 0)
        frame = twips::toPixels(kDesignFrame);
    resize(width(), std::max(0, twips::toPixels(heightTwips) - frame));
}

void Form4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!movedUp_)
        Timer1_->start();
    // After the window is on the screen, so the message stands over it.
    if (refused())
        QMetaObject::invokeMethod(this, &Form4::tellRefusal, Qt::QueuedConnection);
}

void Form4::moveUp()
{
    movedUp_ = true;
    move(x(), y() - twips::toPixels(kMoveUp));
}

void Form4::done(int result)
{
    saver_->wait();
    QDialog::done(result);
    if (main_)
        main_->Wiswis2_click();
}

void Form4::Command2_Click()
{
    loadList();
    if (refused())
        return;
    setOuterHeight(kModeHeight);
    mode_ = EditorMode::Add;
    Command1_->setCaption(tr("أضف"));
    setModeButtonsEnabled(false);
    Text1_->clear();
    List1_->resize(List1_->width(), twips::toPixels(kListHeight));
    Label2_->setText(tr("ادخل العبارة ( أو العبارات كل واحدة في سطر ) المراد اضافتها الى البرنامج هنا : "));
    Command1_->setVisible(true);
}

void Form4::Command3_Click()
{
    loadList();
    if (refused())
        return;
    Command5_Click();
    mode_ = EditorMode::Edit;
    setOuterHeight(kModeHeight);
    setModeButtonsEnabled(false);
    Command1_->setVisible(true);
    Command1_->setCaption(tr("حفظ التعديل"));
    List1_->resize(List1_->width(), twips::toPixels(kListHeight));
    Label2_->setText(tr("التعديل"));
}

void Form4::Command4_Click()
{
    loadList();
    if (refused())
        return;
    mode_ = EditorMode::Delete;
    setOuterHeight(kModeHeight);
    Command1_->setCaption(tr("حذف"));
    setModeButtonsEnabled(false);
    Text1_->clear();
    Command1_->setVisible(true);
    Label2_->setVisible(false);
    Text1_->setVisible(false);
    List1_->resize(List1_->width(), twips::toPixels(kDeleteListHeight));
}

void Form4::Command5_Click()
{
    setOuterHeight(kFinishedHeight);
    setModeButtonsEnabled(true);
    Text1_->setVisible(true);
    if (mode_ == EditorMode::Edit)
        Text1_->clear();
    loadList();
    Label2_->setVisible(true);
    List1_->resize(List1_->width(), twips::toPixels(kListHeight));
    checkEmptyList();
}

void Form4::List1_Click()
{
    if (mode_ != EditorMode::Edit)
        return;
    const int row = selectedRow();
    if (row < 0)
        return;
    cut_ = {};
    if (entries_.length(row) <= entrytext::kMaxEntryLength) {
        Text1_->setPlainText(entries_.text(row));
        return;
    }
    // Longer than any entry the editor stores: the box holds its start, as much as an entry may be, and the
    // mark of a cut. Laying out megabytes in the box would freeze the window, and they could not be stored back.
    cut_ = {row, entries_.text(row, entrytext::kMaxEntryLength) + QChar(0x2026)};
    Text1_->setPlainText(cut_.shown);
}

void Form4::Command1_Click()
{
    // The list shows a change at once and the file follows. A click made before the file has it (a second click
    // of an impatient hand) would repeat the change, so it counts for nothing.
    if (saver_->busy())
        return;
    // Only a file read whole is ever written back.
    if (refused()) {
        tellRefusal();
        return;
    }
    switch (mode_) {
        case EditorMode::Add:
            addEntries();
            break;
        case EditorMode::Edit:
            editSelected();
            break;
        case EditorMode::Delete:
            deleteSelected();
            break;
        case EditorMode::None:
            break;
    }
    fitListWidth();
}

void Form4::addEntries()
{
    const QString text = Text1_->toPlainText();
    if (entrytext::isBlank(text)) {
        MessageBoxes::show(this, QMessageBox::Critical, errorTitle(),
                           tr("يرجى كتابة نص في المربع المخصص كي تتم الإضافة "));
        return;
    }
    const QStringList lines = entrytext::splitLines(text);
    const entrytext::InputProblem problem = entrytext::problemOfLines(lines);
    if (problem.problem != entrytext::Problem::None) {
        QString message = entrytext::messageFor(problem.problem);
        if (lines.size() > 1)
            message = tr("السطر رقم %1: ").arg(problem.line) + message;
        refuse(message + tr("\nلم تُضف أي عبارة."));
        return;
    }
    if (entries_.size() + lines.size() > listfile::kMaxItems) {
        refuse(tr("لا تتسع المجموعة لأكثر من %1 عبارة، فلم تُضف أي عبارة.").arg(listfile::kMaxItems));
        return;
    }
    if (!confirmShownWhole(lines))
        return;
    entries_.append(lines);
    QStringList listed;
    for (const QString& line : lines)
        listed.append(listedPart(line));
    List1_->addItems(listed);
    List1_->setCurrentRow(List1_->count() - 1);
    saveList();
}

void Form4::editSelected()
{
    const int row = selectedRow();
    if (row < 0) {
        refuse(
            tr("لم تختر عبارة لتعديلها: اضغط على العبارة في القائمة أولاً، فتظهر في المربع، "
               "ثم عدّلها واضغط \"حفظ التعديل\"."));
        return;
    }
    const QString text = Text1_->toPlainText();
    const bool cut = cut_.row == row;
    if (cut && text == cut_.shown) {
        // The box holds only the entry's start, untouched: the entry is written back whole, as it was.
        saveList();
        return;
    }
    const entrytext::Problem problem = entrytext::problemOf(text);
    if (problem != entrytext::Problem::None) {
        refuse(entrytext::messageFor(problem) + tr("\nلم يُحفظ التعديل."));
        return;
    }
    if (cut && !confirmReplacingCut(entries_.length(row)))
        return;
    if (!confirmShownWhole({text}))
        return;
    entries_.replace(row, text);
    List1_->item(row)->setText(listedPart(text));
    cut_ = {};
    saveList();
}

void Form4::deleteSelected()
{
    const int row = selectedRow();
    if (row < 0) {
        refuse(tr("لم تختر عبارة لحذفها: اضغط على العبارة في القائمة أولاً، ثم اضغط \"حذف\"."));
        return;
    }
    entries_.remove(row);
    cut_ = {};
    delete List1_->takeItem(row);
    if (List1_->count() > 0)
        List1_->setCurrentRow(std::min(row, List1_->count() - 1));
    saveList();
}

void Form4::saveList()
{
    const QString path = groupFile();
    if (path.isEmpty() || !saver_->save(path, entries_.fileBytes()))
        showUnsaved({});
}

void Form4::saveEnded(bool saved, const QString& error)
{
    if (!saved) {
        showUnsaved(error);
        return;
    }
    if (main_)
        main_->seldate_click();
}

void Form4::showUnsaved(const QString& error)
{
    const QString path = groupFile();
    // Show only what the file really holds, so nothing on screen pretends to be saved.
    const int row = selectedRow();
    readGroupFile();
    if (row >= 0 && row < List1_->count())
        List1_->setCurrentRow(row);

    QString message;
    if (path.isEmpty()) {
        message = tr("لا يمكن تعديل عبارات هذه المجموعة. اختر مجموعة أخرى من نافذة اختيار المجموعة.");
    } else {
        message = tr("تعذر حفظ التغيير في الملف «%1»، فبقيت العبارات كما هي فيه.").arg(QFileInfo(path).fileName());
        if (!error.isEmpty())
            message += u'\n' + error;
    }
    MessageBoxes::show(this, QMessageBox::Critical, errorTitle(), message);
}

int Form4::selectedRow() const
{
    const QListWidgetItem* item = List1_->currentItem();
    return item && item->isSelected() ? List1_->row(item) : -1;
}

bool Form4::confirmShownWhole(const QStringList& entries)
{
    const QString fontName = main_ ? main_->popupFontName() : QString();
    int hidden = 0;
    for (const QString& entry : entries) {
        if (!entrytext::isBlank(entry) && !entrytext::showsWholeInReminder(entry, fontName))
            ++hidden;
    }
    if (hidden == 0)
        return true;
    return MessageBoxes::show(this, QMessageBox::Warning, warningTitle(), entrytext::tooLongToShowQuestion(hidden),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool Form4::confirmReplacingCut(qsizetype length)
{
    const QString question =
        tr("لم يظهر في المربع إلا أول %1 حرف من هذه العبارة، وطولها %2 حرف. حفظ التعديل يضع ما في المربع "
           "مكان العبارة كلها، فيذهب باقيها.\nهل تريد حفظ التعديل مع ذلك؟")
            .arg(entrytext::kMaxEntryLength)
            .arg(length);
    return MessageBoxes::show(this, QMessageBox::Warning, warningTitle(), question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

void Form4::refuse(const QString& text)
{
    MessageBoxes::show(this, QMessageBox::Warning, errorTitle(), text);
}
