/*
 * Builds the prayer options tab in one vertical column: place, calculation method, Asr shadow, a
 * quiet time after the call to prayer, the Hijri date adjustment and today's times. It moves a
 * PrayerChoice into and out of these controls. Each control that changes the place or the method
 * calls showTimes, which resolves the current choice against the zone directory and the system
 * zone and redraws the times and the place line. load raises loading_ so that the change signals
 * it fires do nothing until it draws once at its end. choice() starts from the loaded choice, so
 * fields the tab doesn't show pass through unchanged.
 */
#include "settings/prayer_tab.h"

#include "controls/window_builder.h"
#include "core/interface_language.h"
#include "hijri/hijri_calendar.h"
#include "hijri/hijri_names.h"
#include "prayer/prayer_choice.h"
#include "prayer/prayer_moments.h"
#include "settings/count_spin_box.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

using prayer::PrayerChoice;

namespace {

// The range is symmetric around zero: the callers pass 90 for latitude and 180 for longitude, and
// the value keeps four decimals.
QDoubleSpinBox* makeDegrees(QWidget* parent, const char* name, double limit)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(-limit, limit);
    box->setDecimals(4);
    box->setLayoutDirection(Qt::LeftToRight);  // a signed number reads left to right
    return box;
}

// The cities by their Arabic names, in Arabic alphabetical order, each with its zone; in English by their Latin
// names, in English order.
QList<QPair<QString, QString>> citiesInArabicOrder(const prayer::ZoneDirectory& directory)
{
    const bool english = interfacelanguage::english();
    QList<QPair<QString, QString>> cities;
    for (const prayer::ZonePlace& place : directory.cities())
        cities.append({english ? place.cityName() : place.arabicCityName(), place.zoneId});
    const QCollator arabicOrder{QLocale(english ? QLocale::English : QLocale::Arabic)};
    // stable_sort keeps the directory's order for names the collator counts as equal.
    std::stable_sort(cities.begin(), cities.end(),
                     [&](const auto& a, const auto& b) { return arabicOrder.compare(a.first, b.first) < 0; });
    return cities;
}

// Why Makkah is shown instead of the user's place, in a short line.
QString noteOn(prayer::PlaceProblem::Kind problem)
{
    using Kind = prayer::PlaceProblem::Kind;
    switch (problem) {
        // None gives an empty line; showTimes also hides the note when there is no problem.
        case Kind::None:
            break;
        case Kind::UnknownZone:
            return QCoreApplication::translate("PrayerTab", "منطقتك الزمنية غير معروفة؛ تُستعمل مكة المكرمة على ساعتك");
        case Kind::ZoneNamesNoCity:
            return QCoreApplication::translate("PrayerTab",
                                               "منطقتك الزمنية لا تسمّي مدينة؛ تُستعمل مكة المكرمة على ساعتك");
        case Kind::ZoneTableUnreadable:
            return QCoreApplication::translate("PrayerTab", "تعذّرت قراءة جدول المدن؛ تُستعمل مكة المكرمة على ساعتك");
    }
    return {};
}

}  // namespace

PrayerTab::PrayerTab(const prayer::ZoneDirectory& directory, const QByteArray& systemZone, QWidget* parent)
    : QWidget(parent), directory_(directory), systemZone_(systemZone), date_(QDate::currentDate())
{
    setObjectName(QStringLiteral("prayerOptions"));
    setLayoutDirection(build::direction());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(2);
    // Each builder reaches the column through layout(), so it must exist before them, and they
    // append in this order. The Hijri row therefore stands above the times frame.
    buildPlace();
    buildMethod();
    buildQuiet();
    buildHijri();
    buildTimes();
    // The stretch keeps the rows packed at the top.
    static_cast<QBoxLayout*>(layout())->addStretch();
    // A default choice and an unadjusted, midnight-based Hijri day give every control a value
    // before anything is shown; the caller's own loads replace both.
    load(PrayerChoice{});
    loadHijri(0, false);
}

void PrayerTab::buildPlace()
{
    auto* frame = new QGroupBox(tr("المكان"), this);
    frame->setObjectName(QStringLiteral("placeFrame"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(2);
    // The three buttons share the frame as parent, so they exclude one another without a group.
    automatic_ = new QRadioButton(tr("حسب المنطقة الزمنية للنظام"), frame);
    automatic_->setObjectName(QStringLiteral("placeAutomatic"));
    city_ = new QRadioButton(tr("مدينة :"), frame);
    city_->setObjectName(QStringLiteral("placeCity"));
    coordinates_ = new QRadioButton(tr("العرض والطول :"), frame);
    coordinates_->setObjectName(QStringLiteral("placeCoordinates"));
    cities_ = new QComboBox(frame);
    cities_->setObjectName(QStringLiteral("cities"));
    // Each item carries its city's zone id as data, which load matches with findData and choice()
    // reads with currentData.
    for (const auto& [name, zone] : citiesInArabicOrder(directory_))
        cities_->addItem(name, zone);
    latitude_ = makeDegrees(frame, "latitude", 90);
    latitude_->setToolTip(tr("خط العرض: موجب في الشمال"));
    longitude_ = makeDegrees(frame, "longitude", 180);
    longitude_->setToolTip(tr("خط الطول: موجب في الشرق"));
    auto* degrees = new QHBoxLayout;
    degrees->addWidget(latitude_);
    degrees->addWidget(longitude_);
    grid->addWidget(automatic_, 0, 0, 1, 2);
    grid->addWidget(city_, 1, 0);
    grid->addWidget(cities_, 1, 1);
    grid->addWidget(coordinates_, 2, 0);
    grid->addLayout(degrees, 2, 1);
    grid->setColumnStretch(1, 1);
    static_cast<QBoxLayout*>(layout())->addWidget(frame);

    for (QRadioButton* r : {automatic_, city_, coordinates_})
        connect(r, &QRadioButton::toggled, this, &PrayerTab::showTimes);
    connect(cities_, &QComboBox::currentIndexChanged, this, &PrayerTab::showTimes);
    connect(latitude_, &QDoubleSpinBox::valueChanged, this, &PrayerTab::showTimes);
    connect(longitude_, &QDoubleSpinBox::valueChanged, this, &PrayerTab::showTimes);
}

void PrayerTab::buildMethod()
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    method_ = new QComboBox(this);
    method_->setObjectName(QStringLiteral("method"));
    // The data -1 stands for the method usual in the place's country and becomes an empty optional
    // in choice(); each listed method keeps its enum value as data.
    method_->addItem(tr("المعتادة في بلد المكان"), -1);
    for (const prayer::Method m : prayer::allMethods)
        method_->addItem(prayer::displayNameOf(m), int(m));
    asr_ = new QComboBox(this);
    asr_->setObjectName(QStringLiteral("asr"));
    asr_->addItem(tr("الجمهور: ظل الشيء مثله"), int(prayer::AsrShadow::Standard));
    asr_->addItem(tr("الحنفي: ظل الشيء مثلاه"), int(prayer::AsrShadow::Hanafi));
    auto* methodLabel = new QLabel(tr("طريقة الحساب :"), this);
    methodLabel->setBuddy(method_);
    auto* asrLabel = new QLabel(tr("وقت العصر :"), this);
    asrLabel->setBuddy(asr_);
    grid->addWidget(methodLabel, 0, 0);
    grid->addWidget(method_, 0, 1);
    grid->addWidget(asrLabel, 1, 0);
    grid->addWidget(asr_, 1, 1);
    grid->setColumnStretch(1, 1);
    static_cast<QBoxLayout*>(layout())->addLayout(grid);
    connect(method_, &QComboBox::currentIndexChanged, this, &PrayerTab::showTimes);
    connect(asr_, &QComboBox::currentIndexChanged, this, &PrayerTab::showTimes);
}

void PrayerTab::buildQuiet()
{
    auto* row = new QHBoxLayout;
    quiet_ = new QCheckBox(tr("لا تذكير بعد الأذان مدة"), this);
    quiet_->setObjectName(QStringLiteral("quietAfterPrayer"));
    quietMinutes_ = new CountSpinBox(arabiccount::kMinutes, {}, this);
    quietMinutes_->setObjectName(QStringLiteral("quietMinutes"));
    quietMinutes_->setAccessibleName(quiet_->text());  // the check box's caption reads on into the count
    quietMinutes_->setRange(PrayerChoice::kMinQuietMinutes, PrayerChoice::kMaxQuietMinutes);
    row->addWidget(quiet_);
    row->addWidget(quietMinutes_);
    row->addStretch();
    static_cast<QBoxLayout*>(layout())->addLayout(row);
    // The minutes box follows the check box. load still sets the enabled state itself, because
    // setChecked emits nothing when the state is unchanged.
    connect(quiet_, &QCheckBox::toggled, quietMinutes_, &QWidget::setEnabled);
}

void PrayerTab::buildTimes()
{
    auto* frame = new QGroupBox(tr("مواقيت اليوم"), this);
    frame->setObjectName(QStringLiteral("timesFrame"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(1);
    place_ = new QLabel(frame);
    place_->setObjectName(QStringLiteral("timesPlace"));
    place_->setWordWrap(true);
    grid->addWidget(place_, 0, 0, 1, 6);
    placeNote_ = new QLabel(frame);
    placeNote_->setObjectName(QStringLiteral("placeNote"));
    placeNote_->setWordWrap(true);
    placeNote_->hide();
    grid->addWidget(placeNote_, 1, 0, 1, 6);
    for (int i = 0; i < prayer::TimeCount; ++i) {
        auto* name = new QLabel(prayer::shownNameOf(prayer::TimeIndex(i)), frame);
        times_[i] = new QLabel(frame);
        times_[i]->setObjectName(QStringLiteral("time%1").arg(i));
        // Two rows of three: Fajr, sunrise and Dhuhr, then Asr, Maghrib and Isha.
        grid->addWidget(name, 2 + i / 3, (i % 3) * 2);
        // Names and times fill column pairs: for i = 4, row 2 + 4/3 = 3, name in column 2 and time
        // in column 3.
        grid->addWidget(times_[i], 2 + i / 3, (i % 3) * 2 + 1);
    }
    static_cast<QBoxLayout*>(layout())->addWidget(frame);
}

void PrayerTab::buildHijri()
{
    auto* row = new QHBoxLayout;
    hijriAdjust_ = new QComboBox(this);
    hijriAdjust_->setObjectName(QStringLiteral("hijriAdjust"));
    // The month begins by sighting in many countries, a day or two from the calendar.
    const QStringList shifts = {tr("ناقص يومين"), tr("ناقص يوم"), tr("بلا تعديل"), tr("زائد يوم"), tr("زائد يومين")};
    // Items run from kMinAdjustDays upward with the day shift as data; shifts.value gives an empty
    // caption to any shift past the five named ones.
    for (int days = hijri::kMinAdjustDays; days <= hijri::kMaxAdjustDays; ++days)
        hijriAdjust_->addItem(shifts.value(days - hijri::kMinAdjustDays), days);
    // Today's Hijri date leads the row of its options.
    hijriDate_ = new QLabel(this);
    hijriDate_->setObjectName(QStringLiteral("hijriDate"));
    hijriDate_->setBuddy(hijriAdjust_);
    hijriFromMaghrib_ = new QCheckBox(tr("من المغرب"), this);
    hijriFromMaghrib_->setObjectName(QStringLiteral("hijriFromMaghrib"));
    hijriFromMaghrib_->setToolTip(tr("يبدأ اليوم الهجري عند المغرب لا عند منتصف الليل"));
    // English names take more room than the row leaves: there the date stands on a line of its own.
    if (interfacelanguage::english())
        static_cast<QBoxLayout*>(layout())->addWidget(hijriDate_);
    else
        row->addWidget(hijriDate_);
    row->addWidget(hijriAdjust_);
    row->addWidget(hijriFromMaghrib_);
    row->addStretch();
    static_cast<QBoxLayout*>(layout())->addLayout(row);
    connect(hijriAdjust_, &QComboBox::currentIndexChanged, this, &PrayerTab::showHijriDate);
}

void PrayerTab::loadHijri(int adjustDays, bool dayBeginsAtMaghrib)
{
    // A shift with no item falls back to index 0, the first item.
    hijriAdjust_->setCurrentIndex(std::max(0, hijriAdjust_->findData(adjustDays)));
    hijriFromMaghrib_->setChecked(dayBeginsAtMaghrib);
    // Called directly, since setCurrentIndex emits nothing when the index is unchanged.
    showHijriDate();
}

int PrayerTab::hijriAdjustDays() const
{
    // The shift comes from the item's data, not from its position in the list.
    return hijriAdjust_->currentData().toInt();
}

bool PrayerTab::hijriDayBeginsAtMaghrib() const
{
    return hijriFromMaghrib_->isChecked();
}

QString PrayerTab::shownHijriDate() const
{
    return hijriDate_->text();
}

void PrayerTab::showHijriDate()
{
    hijriDate_->setText(
        hijri::arabicDateLine(date_, hijri::hijriDateOf(date_, hijriAdjustDays()), hijri::Digits::Latin));
}

void PrayerTab::load(const PrayerChoice& choice)
{
    // Raised so that showTimes, reached through each control's change signal below, returns at
    // once.
    loading_ = true;
    automatic_->setChecked(choice.placeMode == PrayerChoice::PlaceMode::Automatic);
    city_->setChecked(choice.placeMode == PrayerChoice::PlaceMode::City);
    coordinates_->setChecked(choice.placeMode == PrayerChoice::PlaceMode::Coordinates);
    // The city shown first is the one the system's zone gives, so that picking a city starts near home.
    const QString zone = choice.cityZone.isEmpty() ? QString::fromUtf8(systemZone_) : choice.cityZone;
    // A zone that no city has falls back to the first city of the list.
    cities_->setCurrentIndex(std::max(0, cities_->findData(zone)));
    latitude_->setValue(choice.position.latitude);
    longitude_->setValue(choice.position.longitude);
    // An empty method is looked up as -1, the first item; a method with no item also lands on
    // index 0.
    method_->setCurrentIndex(std::max(0, method_->findData(choice.method ? int(*choice.method) : -1)));
    asr_->setCurrentIndex(std::max(0, asr_->findData(int(choice.asrShadow))));
    quiet_->setChecked(choice.quietAfterPrayer);
    quietMinutes_->setValue(choice.quietMinutes);
    quietMinutes_->setEnabled(choice.quietAfterPrayer);
    // loaded_ must be set before showTimes runs, because choice() starts from it.
    loaded_ = choice;
    loading_ = false;
    showTimes();
}

PrayerChoice PrayerTab::choice() const
{
    PrayerChoice c = loaded_;  // what the tab doesn't show (the high-latitude rule, the other group) stays
    c.placeMode = city_->isChecked()          ? PrayerChoice::PlaceMode::City
                  : coordinates_->isChecked() ? PrayerChoice::PlaceMode::Coordinates
                                              : PrayerChoice::PlaceMode::Automatic;
    // The list's zone is taken only when a city is chosen or one was stored before. Otherwise the
    // zone stays empty, and the next load again starts the list at the system zone's city.
    if (c.placeMode == PrayerChoice::PlaceMode::City || !loaded_.cityZone.isEmpty())
        c.cityZone = cities_->currentData().toString();
    c.position = prayer::GeoPosition{latitude_->value(), longitude_->value()};
    const int method = method_->currentData().toInt();
    // The data -1 becomes no method; any other value becomes its Method.
    c.method = method < 0 ? std::nullopt : std::optional(prayer::Method(method));
    c.asrShadow = prayer::AsrShadow(asr_->currentData().toInt());
    c.quietAfterPrayer = quiet_->isChecked();
    c.quietMinutes = quietMinutes_->value();
    return c;
}

void PrayerTab::setDate(QDate date)
{
    // The times and the Hijri line both depend on the date, so both are redrawn.
    date_ = date;
    showTimes();
    showHijriDate();
}

QStringList PrayerTab::shownTimes() const
{
    QStringList shown;
    for (const QLabel* t : times_)
        shown << t->text();
    return shown;
}

void PrayerTab::showTimes()
{
    if (loading_)
        return;
    // Only the inputs of the chosen place mode stay enabled.
    cities_->setEnabled(city_->isChecked());
    latitude_->setEnabled(coordinates_->isChecked());
    longitude_->setEnabled(coordinates_->isChecked());
    // The times come from the resolved place and settings, which can differ from what the controls
    // hold; resolved.problem tells why.
    const prayer::ResolvedChoice resolved = prayer::resolveChoice(choice(), directory_, systemZone_);
    const prayer::PrayerCalendar calendar(resolved.stored.place, resolved.stored.settings);
    // The day's times are formatted as one space-separated line and split so that each label takes
    // one part; value(i) leaves a label empty if the line has fewer parts.
    const QStringList line = calendar.formatLine(calendar.timesOn(date_)).split(u' ');
    for (int i = 0; i < prayer::TimeCount; ++i)
        times_[i]->setText(line.value(i));
    const prayer::PrayerPlace& place = resolved.stored.place;
    // A place without a name shows its coordinates to two decimals. Otherwise it shows the Arabic
    // name, unless that name is missing or the interface is English.
    const QString where =
        place.name.isEmpty()
            ? tr("%1، %2").arg(place.position.latitude, 0, 'f', 2).arg(place.position.longitude, 0, 'f', 2)
        : place.arabicName.isEmpty() || interfacelanguage::english() ? place.name
                                                                     : place.arabicName;
    place_->setText(QStringLiteral("%1 — %2").arg(where, prayer::displayNameOf(resolved.stored.settings.method)));
    placeNote_->setText(noteOn(resolved.problem.kind));
    // The note shows only when resolving reported a problem.
    placeNote_->setVisible(!resolved.problem.isEmpty());
}
