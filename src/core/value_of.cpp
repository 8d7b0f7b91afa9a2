/*
 * Skips spaces or tabs, takes the longest run of sign, digits and one decimal point, and converts
 * only that span, so "  3.5kg" gives 3.5 and "-.5" gives -0.5.
 */
#include "core/value_of.h"

double valueOf(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    bool digits = false;
    while (i < n && text.at(i) >= u'0' && text.at(i) <= u'9') {
        ++i;
        digits = true;
    }
    if (i < n && text.at(i) == u'.') {
        ++i;
        while (i < n && text.at(i) >= u'0' && text.at(i) <= u'9') {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    // A value that overflows gives 0 as well.
    return ok && std::isfinite(v) ? v : 0;
}
