#pragma once
// The dialogs' number boxes: a box that takes digits only, the readings a
// dialog makes of one, and the showing of a number in it.

#include <cstdint>

class QLineEdit;

// Lets the user type digits only.
void AcceptDigitsOnly(QLineEdit& box);

// Optional blanks and sign, then the leading digits, as the C library reads
// them into 32 bits: no number gives 0, one past 32 bits stops at the limit.
std::int32_t EditDecimal(const QLineEdit& box);
// The whole text as a number; 0 when it holds no number or one too large for 32 bits.
std::int32_t EditNumber(const QLineEdit& box);
// The leading real number, as the C library reads one; no number gives 0.
double EditReal(const QLineEdit& box);

void ShowNumber(QLineEdit& box, std::int64_t value);
