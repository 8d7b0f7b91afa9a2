#pragma once
// A spin box that shows its number with the counted noun in the form the number calls for ("دقيقة واحدة",
// "دقيقتان", "5 دقائق", "15 دقيقة"), and optional words after it. Typing a number replaces the whole text.

#include "core/arabic_count.h"

#include <QSpinBox>

class CountSpinBox : public QSpinBox {
    Q_OBJECT
public:
    CountSpinBox(const arabiccount::NounForms& noun, const QString& tail = {}, QWidget* parent = nullptr);

    // The count a text stands for, or -1: its decimal digits (Arabic-Indic ones too), or 1 and 2 for the forms
    // said without a digit.
    int countIn(const QString& text) const;

    // Wide enough for every form the range shows: "105 كلمات" is wider than the 40 and the 400 that QSpinBox
    // measures.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;

private:
    // How much wider the widest text of the range is than the wider of its two ends.
    int widthBeyondEnds() const;

    arabiccount::NounForms noun_;
    QString tail_;
};
