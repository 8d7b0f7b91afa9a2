#pragma once
// The settings dialog's tab "الخلفية ": the background gallery with its preview, the sample text in the
// chosen font and colour over it, the frame round it, and the palette that colours the text or the frame.

#include "controls/colour.h"
#include "core/data_folder.h"
#include "core/popup_settings_file.h"

#include <QWidget>

class BackgroundGallery;
class ColourPalette;
class MainWindowLink;
class QCheckBox;
class QLabel;
class QRadioButton;
class Shape;

class BackgroundTab : public QWidget {
    Q_OBJECT
public:
    // `dialog` parents the gallery's small windows and message boxes.
    BackgroundTab(const DataFolder& folder, MainWindowLink* main, QWidget* dialog, QWidget* parent = nullptr);

    // Shows the stored picture, text colour and frame.
    void load(const PopupSettings& s);
    // Selects the entry the stored index names, else the first.
    void selectStoredBackground();
    // Puts the chosen background, the text colour and the frame into `s`.
    void store(PopupSettings& s) const;

    // The sample text takes the font chosen on the program tab.
    void setSampleFont(const QFont& font);

    void col_Pick(colour::Bgr bgr);
    void Check3_Click();

    BackgroundGallery* gallery() const { return gallery_; }
    colour::Bgr Label8ForeColor() const { return label8ForeColor_; }

private:
    void setLabel8ForeColor(colour::Bgr bgr);

    BackgroundGallery* gallery_ = nullptr;
    Shape* Shape1 = nullptr;
    Shape* Shape4 = nullptr;
    QLabel* Label8 = nullptr;
    QCheckBox* Check3 = nullptr;
    QRadioButton* color1 = nullptr;
    QRadioButton* color2 = nullptr;
    ColourPalette* col = nullptr;
    colour::Bgr label8ForeColor_;
};
