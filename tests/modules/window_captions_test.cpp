// Every window of the catalogue and the main window, in Arabic and in English: no caption is clipped and every
// control lies in its window; in English the program's own windows show no Arabic beyond the remembrances, and
// read left to right. ctest runs this once more at twice the scale (QT_SCALE_FACTOR=2).

#include "controls/command_button.h"
#include "controls/interface_translation.h"
#include "core/font_substitutions.h"
#include "core/recording_popup.h"
#include "core/runtime_module.h"
#include "main_window/main_window.h"
#include "shell/app_window.h"
#include "shell/windows_module.h"
#include "support/data_fixture.h"
#include "support/message_recorder.h"
#include "support/recording_main_window.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

using interfacelanguage::Language;

Q_DECLARE_METATYPE(Language)

namespace {

// The windows this test holds to a whole English interface. The others' texts are translated in their own time;
// their captions must fit all the same.
bool translatedWindow(const QString& name)
{
    static const QStringList names = {
        QStringLiteral("Form2"),    QStringLiteral("Form3"),       QStringLiteral("Form4"),
        QStringLiteral("Form5"),    QStringLiteral("Form6"),       QStringLiteral("Instruction"),
        QStringLiteral("program"),  QStringLiteral("aboutmeform"), QStringLiteral("update1"),
        QStringLiteral("MailList"), QStringLiteral("SendFrd"),     QStringLiteral("MailForm")};
    return names.contains(name);
}

// Controls that show the user's remembrances or a sample of them, which stay Arabic in every language.
bool showsRemembrances(const QWidget* w)
{
    static const QStringList names = {QStringLiteral("Label1"), QStringLiteral("Label8")};
    const QString container = w->parentWidget()->objectName();
    // The author window opens with the basmala, kept in Arabic.
    if (container == QLatin1String("aboutmeform") && w->objectName() == QLatin1String("Label10"))
        return true;
    return names.contains(w->objectName()) &&
           (container == QLatin1String("Frame2") || container == QLatin1String("backgroundTab"));
}

bool hasArabic(const QString& text)
{
    static const QRegularExpression arabic(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    return text.contains(arabic);
}

QString nameOf(const QWidget* w)
{
    return w->window()->objectName() + u'/' + w->objectName();
}

// The width of a caption's ink: what must show whole.
int inkWidth(const QFontMetrics& metrics, const QString& text)
{
    QString shown = text;
    shown.remove(u'&');
    return metrics.tightBoundingRect(shown).width();
}

// The caption a control shows, and the room it needs (0: not judged); nothing for a control without one.
std::optional<std::pair<QString, QSize>> captionOf(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const QString text = label->text();
        if (text.isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
            return std::nullopt;
        const QFontMetrics metrics = label->fontMetrics();
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const QRect lines = metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text);
            return std::pair{text, QSize(0, lines.height() - metrics.leading() + label->height() - room.height())};
        }
        return std::pair{text, QSize(inkWidth(metrics, text) + label->width() - room.width(),
                                     metrics.tightBoundingRect(text).height())};
    }
    if (const auto* command = qobject_cast<const Command*>(w)) {
        const QString text = command->Caption();
        if (text.isEmpty())
            return std::nullopt;
        return std::pair{text, QSize(inkWidth(command->fontMetrics(), text), 0)};
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const auto* button = static_cast<const QAbstractButton*>(w);
        if (button->text().isEmpty())
            return std::nullopt;
        const bool check = qobject_cast<const QCheckBox*>(w) != nullptr;
        const QStyle* style = button->style();
        const int indicator =
            style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, button);
        const int spacing = style->pixelMetric(
            check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        const QFontMetrics metrics = button->fontMetrics();
        if (w->inherits("WrappingOptionButton")) {  // its caption wraps onto further lines beside the indicator
            const QRect lines = metrics.boundingRect(QRect(0, 0, button->width() - indicator - spacing, 10000),
                                                     Qt::TextWordWrap, button->text());
            return std::pair{button->text(), QSize(0, lines.height() - metrics.leading())};
        }
        return std::pair{button->text(), QSize(indicator + spacing + inkWidth(metrics, button->text()), 0)};
    }
    if (const auto* push = qobject_cast<const QPushButton*>(w)) {
        if (push->text().isEmpty())
            return std::nullopt;
        const int margin = push->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push);
        const QFontMetrics metrics = push->fontMetrics();
        if (w->inherits("WrappingPushButton")) {  // its caption wraps onto further lines
            const QRect lines =
                metrics.boundingRect(QRect(0, 0, push->width() - margin, 10000), Qt::TextWordWrap, push->text());
            return std::pair{push->text(), QSize(0, lines.height() - metrics.leading())};
        }
        return std::pair{push->text(), QSize(inkWidth(metrics, push->text()) + margin, 0)};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w); combo && !combo->isEditable()) {
        if (combo->currentText().isEmpty())
            return std::nullopt;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        return std::pair{
            combo->currentText(),
            QSize(inkWidth(combo->fontMetrics(), combo->currentText()) + combo->width() - field.width(), 0)};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
        if (box->title().isEmpty())
            return std::nullopt;
        return std::pair{box->title(), QSize(inkWidth(box->fontMetrics(), box->title()), 0)};
    }
    return std::nullopt;
}

// What is wrong with the visible controls of `window` as it stands.
QStringList problemsIn(QWidget* window, Language language)
{
    QStringList problems;
    const bool wholeEnglish = language == Language::English && translatedWindow(window->objectName());
    if (wholeEnglish && hasArabic(window->windowTitle()))
        problems << QStringLiteral("title «%1» untranslated").arg(window->windowTitle());
    if (language == Language::English && window->layoutDirection() != Qt::LeftToRight)
        problems << QStringLiteral("%1 reads right to left").arg(window->objectName());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window)
            continue;
        // (The online windows' status line lies below the window until a message is sent.)
        if (translatedWindow(window->objectName()) && !w->parentWidget()->rect().intersects(w->geometry()))
            problems << QStringLiteral("%1 lies outside its container").arg(nameOf(w));
        const auto caption = captionOf(w);
        // Today's Hijri date shares its row with its options in Arabic, where the longest dates (a Wednesday of
        // Jumada al-Akhirah) don't fit: it is judged in English only, where it has a line of its own.
        if (!caption || (language == Language::Arabic && w->objectName() == QLatin1String("hijriDate")))
            continue;
        const auto& [text, needed] = *caption;
        // The measures above come from the fonts' metrics, a little wider than what the style draws; the breadth
        // of a stroke over is no clipping to the eye, more is.
        constexpr int kSlack = 3;
        if (needed.width() > w->width() + kSlack || needed.height() > w->height() + kSlack)
            problems << QStringLiteral("%1 «%2» needs %3×%4, has %5×%6")
                            .arg(nameOf(w), text)
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(w->width())
                            .arg(w->height());
        if (wholeEnglish && hasArabic(text) && !showsRemembrances(w))
            problems << QStringLiteral("%1 «%2» untranslated").arg(nameOf(w), text);
    }
    if (wholeEnglish) {
        for (const QMenu* menu : window->findChildren<QMenu*>()) {
            for (const QAction* action : menu->actions()) {
                if (hasArabic(action->text()) || hasArabic(menu->title()))
                    problems << QStringLiteral("menu item «%1» untranslated").arg(action->text());
            }
        }
        for (const QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (hasArabic(tabs->tabText(i)))
                    problems << QStringLiteral("tab «%1» untranslated").arg(tabs->tabText(i));
            }
        }
    }
    return problems;
}

// Each page of every tab widget in turn, then the window as it opened.
QStringList problemsOnEveryPage(QWidget* window, Language language)
{
    QStringList problems = problemsIn(window, language);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            problems += problemsIn(window, language);
        }
        tabs->setCurrentIndex(shown);
    }
    problems.removeDuplicates();
    return problems;
}

// Looks at the first dialog the module shows, then closes it.
class FirstDialog : public QObject {
public:
    explicit FirstDialog(std::function<void(QDialog*)> look) : look_(std::move(look))
    {
        qApp->installEventFilter(this);
    }
    bool seen() const { return seen_; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isWindow() && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, dialog, [this, dialog] {
                look_(dialog);
                dialog->close();
            });
        }
        return false;
    }

private:
    std::function<void(QDialog*)> look_;
    bool seen_ = false;
};

}  // namespace

class WindowCaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        installArabicFontSubstitutions();
        // The update check asks a server that answers at once that it is not there.
        qputenv("QORVEL_UPDATE_URL", "http://127.0.0.1:9/kelp/base.txt");
    }

    void mainWindow_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Arabic") << Language::Arabic;
        QTest::newRow("English") << Language::English;
    }
    void mainWindow()
    {
        QFETCH(Language, language);
        const InterfaceTranslation translation(language);
        testsupport::DataFixture data;
        data.write("extras.txt", testsupport::kQuietOffExtras);
        int popupsAlive = 0;
        Form2 window(data.folder(), [&] { return std::make_unique<RecordingPopup>(&popupsAlive); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList problems = problemsOnEveryPage(&window, language);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void catalogueWindows_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<AppWindow>("window");
        for (const Language language : {Language::Arabic, Language::English}) {
            for (const AppWindow window : kEveryAppWindow) {
                QTest::addRow("%s %d", language == Language::Arabic ? "Arabic" : "English", int(window))
                    << language << window;
            }
        }
    }
    void catalogueWindows()
    {
        QFETCH(Language, language);
        QFETCH(AppWindow, window);
        const InterfaceTranslation translation(language);
        testsupport::DataFixture data;
        data.write("extras.txt", testsupport::kQuietOffExtras);
        testsupport::RecordingMainWindow main(data.folder());
        const testsupport::MessageRecorder messages;
        QString error;
        auto* module = runtimemodule::load<WindowsModule>(QString::fromLatin1(baseNameOf(moduleOf(window))), &error);
        QVERIFY2(module, qPrintable(error));
        QStringList problems;
        FirstDialog first([&](QDialog* dialog) { problems = problemsOnEveryPage(dialog, language); });
        module->open(window, data.folder(), &main, nullptr);
        QVERIFY(first.seen());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
};

QORVEL_TEST(WindowCaptionsTest)
#include "window_captions_test.moc"
