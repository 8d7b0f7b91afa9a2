#pragma once
// The instructions window: how to use the program, in one scrolling text.

#include <QDialog>

class DataFolder;
class MainWindowLink;

class Instruction : public QDialog {
    Q_OBJECT
public:
    Instruction(const DataFolder& data, MainWindowLink* main, QWidget* parent = nullptr);
};
