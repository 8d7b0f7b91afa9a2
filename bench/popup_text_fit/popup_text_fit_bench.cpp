// Prints how long one reminder's text takes to fit and draw for entries of 1 MB and 10 MB (and an ordinary
// one), and the memory it leaves in use: no entry may hold a reminder up for more than 100 ms.

#include "core/font_substitutions.h"
#include "popup/reminder_label.h"
#include "popup/reminder_text.h"

#include <sys/resource.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Each case is judged by the worst of its seven fitting-and-paint runs, not by the median.
constexpr double kBudgetMs = 100;

// ru_maxrss is the process's peak in kilobytes and never falls, so each case's printed figure also
// covers the cases before it.
long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double fittingMs(const QString& text, const QFont& font)
{
    QElapsedTimer t;
    t.start();
    // Only the construction is timed; the fitted result is thrown away.
    const remindertext::FittedText fitted(text, font, remindertext::textBoxSize());
    return t.nsecsElapsed() / 1e6;
}

// One reminder's work on its text: the fitting, then the first paint of the label.
double oneReminderMs(ReminderLabel& label, const QString& text, const QFont& font, QImage& canvas)
{
    QElapsedTimer t;
    t.start();
    // The timed span covers showEntry and the render into the shared canvas.
    label.showEntry(text, font);
    QPainter painter(&canvas);
    label.render(&painter);
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installArabicFontSubstitutions();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(14);
    font.setBold(true);
    ReminderLabel label;
    // The label and the canvas take the same box that the fitting uses.
    label.resize(remindertext::textBoxSize());
    QImage canvas(label.size(), QImage::Format_ARGB32_Premultiplied);

    const QString word = QStringLiteral("سبحان الله وبحمده ");
    struct Case {
        const char* name;
        QString text;
    };
    // Sizes count QString characters, not bytes. The word is 18 characters, so 1024*1024/18 =
    // 58254 repeats give 1,048,572 characters. The spaceless word is 12 characters, so 873813
    // repeats give 10,485,756 characters, with no space to break a line at.
    const std::vector<Case> cases = {
        {"ordinary entry (36 characters)", word.repeated(2)},
        {"1 MB entry", word.repeated(1024 * 1024 / word.size())},
        {"10 MB entry", word.repeated(10 * 1024 * 1024 / word.size())},
        {"10 MB word without a space", QStringLiteral("لاإلهإلاالله").repeated(10 * 1024 * 1024 / 12)},
    };
    std::printf("One reminder's text: fitting at 14 pt down to 8 pt and the first paint (7 runs each)\n");
    bool withinBudget = true;
    for (const Case& c : cases) {
        std::vector<double> fitting;
        std::vector<double> ms;
        // With seven runs, median() picks index 3, the middle value.
        for (int run = 0; run < 7; ++run) {
            fitting.push_back(fittingMs(c.text, font));
            ms.push_back(oneReminderMs(label, c.text, font, canvas));
        }
        const double worst = *std::max_element(ms.begin(), ms.end());
        // fitted() holds the label's last showEntry, which is this case's seventh run.
        const remindertext::FittedText& fitted = label.fitted();
        std::printf(
            "  %-30s fitting %7.2f ms; fitting and paint median %7.2f ms, max %7.2f ms; %.0f pt, %d lines, "
            "%s; peak resident %ld MB\n",
            c.name, median(fitting), median(ms), worst, fitted.pointSize(), fitted.lineCount(),
            fitted.whole() ? "whole" : "cut with an ellipsis", peakResidentKb() / 1024);
        withinBudget = withinBudget && worst <= kBudgetMs;
    }
    std::printf("budget %.0f ms per reminder: %s\n", kBudgetMs, withinBudget ? "met" : "MISSED");
    return 0;
}
