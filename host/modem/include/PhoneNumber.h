#pragma once

#include <QString>

namespace PhoneNumber {

// number without its separators (spaces, dashes, dots, slashes, parentheses), or empty when it
// is not a number a message can go to: digits with an optional leading +.
QString normalized(const QString& number);
// Empty when normalized(number) is not, else why the number is none, for the user.
QString problem(const QString& number);

} // namespace PhoneNumber
