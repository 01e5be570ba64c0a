/*
 * Measures a text by giving each character a cost in units and then filling message parts with
 * those costs. One character outside the GSM alphabet switches the whole text to UCS-2, and the
 * costs are counted afresh.
 */
#include "SmsLength.h"

#include <QVector>

namespace {

// The GSM 03.38 default alphabet, and its extension table reached through an escape.
const QString basicSet
    = QStringLiteral("@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ !\"#¤%&'()*+,-./0123456789:;<=>?"
                     "¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿abcdefghijklmnopqrstuvwxyzäöñüà");
const QString extensionSet = QStringLiteral("\f^{}\\[~]|€");

constexpr int Gsm7Single = 160;
constexpr int Gsm7Part = 153;
constexpr int Ucs2Single = 70;
constexpr int Ucs2Part = 67;

} // namespace

SmsLength SmsLength::of(const QString& text)
{
    // The cost of each character that must stay in one part.
    QVector<int> costs;
    costs.reserve(text.size());
    bool gsm7 = true;
    for (const QChar c : text) {
        if (basicSet.contains(c)) {
            costs.append(1);
        } else if (extensionSet.contains(c)) {
            costs.append(2);
        } else {
            gsm7 = false;
            break;
        }
    }
    if (!gsm7) {
        costs.clear();
        for (int i = 0; i < text.size(); ++i) {
            // A surrogate pair is one character of two units; a lone surrogate counts as one unit.
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size()
                && text.at(i + 1).isLowSurrogate();
            costs.append(pair ? 2 : 1);
            if (pair)
                ++i;
        }
    }

    SmsLength length;
    length.encoding = gsm7 ? Encoding::Gsm7 : Encoding::Ucs2;
    for (const int cost : costs)
        length.units += cost;
    const int single = gsm7 ? Gsm7Single : Ucs2Single;
    if (length.units <= single) {
        length.parts = length.units > 0 ? 1 : 0;
        length.remaining = single - length.units;
        return length;
    }
    const int part = gsm7 ? Gsm7Part : Ucs2Part;
    int used = 0;
    length.parts = 1;
    for (const int cost : costs) {
        // A character that does not fit moves on whole and leaves its part short. With 152
        // letters, a € and 10 more letters the text has 164 units: the € would reach 154, so it
        // opens part two, which ends with 12 used and 141 remaining.
        if (used + cost > part) {
            ++length.parts;
            used = 0;
        }
        used += cost;
    }
    length.remaining = part - used;
    return length;
}
