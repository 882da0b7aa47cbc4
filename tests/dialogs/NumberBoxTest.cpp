// The three readings of a number box, side by side on the same texts.

#include "dialogs/NumberBox.h"

#include <QLineEdit>
#include <QValidator>
#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

TEST(NumberBox, EachReadingOfTheSameText)
{
    struct Case {
        const char* Text;
        std::int32_t Decimal;
        std::int32_t Number;
        double Real;
    };
    // The three readings part on text that is not a plain whole number. " 7x" gives EditDecimal
    // its leading 7, gives EditNumber 0 because the text as a whole is no number, and gives
    // EditReal 7. Out of range, 99999999999 is held at Max32 by the first and becomes 0 in the
    // second.
    for (const Case& c : {Case{"", 0, 0, 0}, Case{"42", 42, 42, 42}, Case{" 7x", 7, 0, 7},
                          Case{"-12", -12, -12, -12}, Case{"2147483647", Max32, Max32, 2147483647.0},
                          Case{"99999999999", Max32, 0, 99999999999.0}, Case{"-99999999999", Min32, 0, -99999999999.0},
                          Case{"2.75", 2, 0, 2.75}, Case{".5", 0, 0, 0.5}, Case{"x1", 0, 0, 0},
                          Case{"99999999999999999999", Max32, 0, 1e12}}) {
        QLineEdit box;
        box.setText(QString::fromLatin1(c.Text));
        EXPECT_EQ(EditDecimal(box), c.Decimal) << c.Text;
        EXPECT_EQ(EditNumber(box), c.Number) << c.Text;
        EXPECT_DOUBLE_EQ(EditReal(box), c.Real) << c.Text;
    }
}

TEST(NumberBox, DigitsOnlyAndShownAsTyped)
{
    QLineEdit box;
    AcceptDigitsOnly(box);
    ASSERT_NE(box.validator(), nullptr);
    // validate takes both arguments by non-const reference, so the text and the cursor position
    // have to be named variables.
    QString typed = QStringLiteral("12a");
    int position = 0;
    EXPECT_EQ(box.validator()->validate(typed, position), QValidator::Invalid);
    typed = QStringLiteral("0012");
    EXPECT_EQ(box.validator()->validate(typed, position), QValidator::Acceptable);
    // The value lies below Min32, so it keeps its digits only if nothing narrows it to 32 bits.
    ShowNumber(box, -3'000'000'000LL);
    EXPECT_EQ(box.text(), QStringLiteral("-3000000000"));
}

} // namespace
