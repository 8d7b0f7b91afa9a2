#pragma once
// The editor's input box: a paste or a drop that would make a line longer than any entry the editor stores is
// refused at once, before Qt lays out a line it could take a minute to wrap.

#include <QPlainTextEdit>

class EntryInputBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit EntryInputBox(QWidget* parent = nullptr);

signals:
    // A paste or a drop was left out; the sentence says why.
    void refused(const QString& message);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
