#pragma once
// The about-the-author window: the author's name, birth date, nationality, residence and contact addresses, with a
// round "OK" that closes it.

#include <QDialog>

class DataFolder;
class MainWindowLink;

class aboutmeform : public QDialog {
    Q_OBJECT
public:
    aboutmeform(const DataFolder& data, MainWindowLink* main, QWidget* parent = nullptr);

private:
    void buildPersonalData();
    void buildContacts();
    void buildOk();
};
