#pragma once
// The about-the-program window: product name, version, thanks, the author's contacts, the two web sites and the
// completion date.

#include <QDialog>
#include <QPixmap>

class DataFolder;
class MainWindowLink;
class LinkLabel;

class program : public QDialog {
    Q_OBJECT
public:
    program(const DataFolder& data, MainWindowLink* main, QWidget* parent = nullptr);

    // Where the background picture is looked for; without it the window paints a soft gradient.
    static QString backgroundResource() { return QStringLiteral(":/pictures/program_background.png"); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildHeader();
    void buildContacts();
    void buildLinks();
    void buildCompletionDate();

    MainWindowLink* main_;
    QPixmap background_;
    LinkLabel* Label12_ = nullptr;
    LinkLabel* Label7_ = nullptr;
};
