#pragma once

#include <QString>

// How long a text is as a message: the GSM 7-bit alphabet when every character is in it (160
// characters in one message, 153 in each part of a longer one; the extension characters
// such as € and { take two), else UCS-2 (70, or 67 per part). A character is never split
// between parts, as the modem's service splits them.
struct SmsLength {
    enum class Encoding { Gsm7, Ucs2 };

    Encoding encoding = Encoding::Gsm7;
    // Septets for GSM 7-bit, 16-bit units for UCS-2.
    int units = 0;
    // 0 for an empty text.
    int parts = 0;
    // Units still free in the last part (in the one message for an empty text).
    int remaining = 0;

    static SmsLength of(const QString& text);
};
