/*
 * Lists every text a user can see or hear in a window and all its descendants, shown or hidden.
 * Each text becomes one line of widget name, kind of text and escaped text, separated by tabs, and
 * empty texts are skipped. hasArabicLetter tells whether a text holds any letter from the Arabic
 * Unicode blocks.
 */
#include "window_texts.h"

#include "controls/command_button.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace windowtexts {

namespace {

QString escaped(QString text)
{
    // Direction marks only order the text; they are no part of what is read.
    text.remove(QChar(0x200E)).remove(QChar(0x200F));
    // Backslashes are escaped first so that those added for \r, \n and \t are not doubled: a
    // newline becomes a backslash and n, while a backslash followed by n becomes two backslashes
    // and n.
    return text.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\r', QStringLiteral("\\r"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\t', QStringLiteral("\\t"));
}

QString nameOf(const QWidget* widget)
{
    // Unnamed widgets fall back to their class name, so two unnamed labels give lines with the
    // same name.
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

void add(QStringList& lines, const QWidget* widget, const char* what, const QString& text)
{
    if (!text.isEmpty())
        lines << nameOf(widget) + u'\t' + QLatin1String(what) + u'\t' + escaped(text);
}

void addOwnTexts(QStringList& lines, const QWidget* widget)
{
    // Each cast is tested on its own, so a widget matching several types gives a line for each;
    // the tooltip and accessible texts are added for every widget.
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        add(lines, widget, "text", label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        add(lines, widget, "text", button->text());
    if (const auto* command = qobject_cast<const Command*>(widget))
        add(lines, widget, "caption", command->Caption());
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget))
        add(lines, widget, "text", box->toPlainText());
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
        add(lines, widget, "text", line->text());
        add(lines, widget, "placeholder", line->placeholderText());
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            add(lines, widget, "item", combo->itemText(i));
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        add(lines, widget, "title", group->title());
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            add(lines, widget, "tab", tabs->tabText(i));
    }
    add(lines, widget, "tooltip", widget->toolTip());
    add(lines, widget, "accessible name", widget->accessibleName());
    add(lines, widget, "accessible description", widget->accessibleDescription());
}

}  // namespace

QStringList collect(const QWidget* window)
{
    QStringList lines;
    add(lines, window, "title", window->windowTitle());
    addOwnTexts(lines, window);
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        addOwnTexts(lines, widget);
    }
    return lines;
}

bool hasArabicLetter(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The ranges are the Arabic, Arabic Supplement and Arabic Extended-A blocks and both
        // Arabic Presentation Forms blocks.
        if ((u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) || (u >= 0x08A0 && u <= 0x08FF) ||
            (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF))
            return true;
    }
    return false;
}

}  // namespace windowtexts
