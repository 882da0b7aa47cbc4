// The fgets-style pieces of file bytes and the C-style decimal conversion.

#include "model/DecimalValue.h"
#include "files/LineReader.h"
#include "FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

namespace {

using namespace std::string_literals;

// Checks the two steps beneath the drawing reader: cutting file bytes into pieces and turning a
// text into a 32-bit number. Tables of cases fix the behaviour for each, first numbers, then
// pieces. A second, plainly written implementation on top of the C library then acts as reference:
// random bytes go through both, and the text, line end and value of each piece must agree.
struct DecimalCase {
    std::string Text;
    std::int32_t Expected;
};

class DecimalValueTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalValueTest, ReadsAsTheCLibraryDoes)
{
    const DecimalCase& c = GetParam();
    // The text is passed as a range of two pointers, so the conversion has to stop at the end
    // pointer as well as at a character that is no digit.
    EXPECT_EQ(DecimalValue(c.Text.data(), c.Text.data() + c.Text.size()), c.Expected) << c.Text;
}

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

// Blanks may come before the sign but not after it, so "- 5" is 0. Numbers out of range stop at
// the nearest limit instead of wrapping. The literal "4\0" "5" is in two parts because "\05" would
// be read as a single octal escape.
INSTANTIATE_TEST_SUITE_P(Values, DecimalValueTest,
    ::testing::Values(
        DecimalCase{"", 0}, DecimalCase{"abc", 0}, DecimalCase{"12abc", 12},
        DecimalCase{"  -7", -7}, DecimalCase{"+15", 15}, DecimalCase{"-", 0},
        DecimalCase{"- 5", 0}, DecimalCase{"--5", 0}, DecimalCase{" \t\n\v\f\r42", 42},
        DecimalCase{"007", 7}, DecimalCase{"1 2", 1}, DecimalCase{"3\r", 3},
        DecimalCase{"4\0" "5"s, 4}, DecimalCase{"\0" "5"s, 0},
        DecimalCase{"2147483647", Max}, DecimalCase{"-2147483648", Min},
        DecimalCase{"2147483648", Max}, DecimalCase{"-2147483649", Min},
        DecimalCase{"99999999999999999999999", Max}, DecimalCase{"-99999999999999999999999", Min}));

// The pieces of `bytes` as (text after dropping the last character, value, has line end).
struct Piece {
    std::string Text;
    // Tells a piece that reached its line end from one that stopped at the length limit or at the
    // end of the file.
    bool HasLineEnd;
    friend bool operator==(const Piece&, const Piece&) = default;
};

// Each text is copied into a string of its own, since the same TextLine is filled again on every
// pass.
std::vector<Piece> Pieces(const QByteArray& bytes)
{
    std::vector<Piece> pieces;
    LineReader reader(bytes);
    TextLine line;
    while (reader.Next(line))
        pieces.push_back({std::string(line.Text()), line.HasLineEnd});
    return pieces;
}

// GoogleTest finds this by argument lookup and uses it in failure messages, where a piece then
// reads as "ab"+LF.
void PrintTo(const Piece& piece, std::ostream* os)
{
    *os << '"' << piece.Text << '"' << (piece.HasLineEnd ? "+LF" : "");
}

struct PieceCase {
    const char* Label;
    std::string Input;
    std::vector<Piece> Expected;
};

class LineReaderTest : public ::testing::TestWithParam<PieceCase> {};

TEST_P(LineReaderTest, SplitsAsFgetsInTextMode)
{
    EXPECT_EQ(Pieces(Bytes(GetParam().Input)), GetParam().Expected);
}

// With its line end this makes 298 characters, the most one piece takes, so text and line end stay
// together.
const std::string X297(297, 'x');
// Fills the piece without the line end. The piece then drops its last x, leaving 297, and the line
// end becomes an empty piece of its own.
const std::string X298(298, 'x');

// The last character is dropped whatever it is, so "cde" at the end of the file becomes "cd". With
// a NUL, the text is cut there first: "ab\0cd" gives "a", yet the piece still counts as having its
// line end. A CR goes only directly before an LF, so "b\r\r\n" keeps one.
INSTANTIATE_TEST_SUITE_P(Pieces, LineReaderTest,
    ::testing::Values(
        PieceCase{"Empty", "", {}},
        PieceCase{"CrLfAndLf", "ab\r\ncd\nef\r\n", {{"ab", true}, {"cd", true}, {"ef", true}}},
        PieceCase{"EmptyLines", "\r\n\n", {{"", true}, {"", true}}},
        PieceCase{"LoneCrStays", "a\rb\r\r\n", {{"a\rb\r", true}}},
        PieceCase{"FinalLineLosesLastCharacter", "ab\r\ncde", {{"ab", true}, {"cd", false}}},
        PieceCase{"FinalCrIsTheLastCharacter", "ab\r", {{"ab", false}}},
        PieceCase{"NulEndsText", "ab\0cd\r\n"s, {{"a", true}}},
        PieceCase{"NulFirstGivesEmpty", "\0abc\n"s, {{"", true}}},
        PieceCase{"NulAloneAtEnd", "\0"s, {{"", false}}},
        // 297 characters and the line end fill one read exactly.
        PieceCase{"FullPieceWithLineEnd", X297 + "\r\n", {{X297, true}}},
        PieceCase{"FullPieceWithBareLf", X297 + "\n", {{X297, true}}},
        // 298 characters leave the line end for a read of its own.
        PieceCase{"LineEndInNextPiece", X298 + "\r\n", {{X297, false}, {"", true}}},
        PieceCase{"LongLineInPieces", X298 + X298 + "ab\n",
                  {{X297, false}, {X297, false}, {"ab", true}}},
        PieceCase{"LongFinalLine", X298 + "abc", {{X297, false}, {"ab", false}}}),
    [](const auto& info) { return std::string(info.param.Label); });

// Bytes 0x80 and 0xFF must become U+0080 and U+00FF; a Windows code page would turn 0x80 into the
// euro sign.
TEST(TextLineTest, Latin1TextMapsEveryByteToItsCode)
{
    const QByteArray bytes = Bytes("\xE9t\xE9\x80\xFF\r\n");
    LineReader reader(bytes);
    TextLine line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line.Latin1Text(), QString::fromUtf8("\u00E9t\u00E9\u0080\u00FF"));
}

// fgets into a 300-byte buffer on a text-mode stream, character by character,
// then the text, line end and value of each piece as the C library gives them.
struct ReferencePiece {
    std::string Text;
    bool HasLineEnd;
    std::int32_t Value;
    friend bool operator==(const ReferencePiece&, const ReferencePiece&) = default;
};

std::vector<ReferencePiece> ReferencePieces(const std::string& bytes)
{
    std::string translated;
    // Text mode drops a CR only when an LF follows directly; a CR at the very end of the bytes
    // stays.
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            translated += bytes[i];
    std::vector<ReferencePiece> pieces;
    for (size_t at = 0; at < translated.size();) {
        std::string piece;
        // The limit counts characters after the translation, so a CR LF takes one place, not two.
        while (at < translated.size() && piece.size() < 298) {
            piece += translated[at++];
            if (piece.back() == '\n')
                break;
        }
        // Cuts the piece at its first NUL, as C string functions see it.
        const std::string cString = piece.c_str();
        // Converts the text before its last character is dropped, so a final "35" without a line
        // end is 35 and not 3.
        const long long value = std::strtoll(cString.c_str(), nullptr, 10);
        // The line end is looked up in the uncut piece, because a NUL may have hidden it from the
        // C string. The wider result is then clamped, so 99999999999 becomes Max, as DecimalValue
        // is expected to give.
        pieces.push_back({cString.substr(0, cString.empty() ? 0 : cString.size() - 1), piece.back() == '\n',
                          std::int32_t(std::clamp<long long>(value, Min, Max))});
    }
    return pieces;
}

TEST(LineReaderReferenceTest, AgreesWithFgetsOnRandomInput)
{
    // Few distinct bytes, so that line ends, CRs, NULs and numbers meet at
    // every offset within a word and around the 298-character limit.
    const char alphabet[] = {'\n', '\r', '\0', ' ', '-', '7', '0', 'a', 'x', 'x'};
    // A fixed seed makes a failing case number repeatable.
    std::mt19937 random(5);
    for (int n = 0; n < 2000; ++n) {
        // Up to 699 bytes, enough for a line that spans three pieces.
        std::string bytes(random() % 700, 'x');
        // In sparse cases about one byte in fifty differs from x, so lines often run past the
        // limit; in the others every byte is drawn from the alphabet and lines are short.
        const bool sparse = n % 2 == 0; // long lines in half the cases
        for (char& c : bytes)
            c = !sparse || random() % 40 == 0 ? alphabet[random() % sizeof alphabet] : 'x';
        std::vector<ReferencePiece> actual;
        const QByteArray data = Bytes(bytes);
        LineReader reader(data);
        TextLine line;
        while (reader.Next(line))
            actual.push_back({std::string(line.Text()), line.HasLineEnd, line.Value()});
        const std::vector<ReferencePiece> expected = ReferencePieces(bytes);
        // The counts must match before the loop, which would otherwise read past the end of the
        // expected pieces.
        ASSERT_EQ(actual.size(), expected.size()) << "case " << n;
        for (size_t i = 0; i < actual.size(); ++i)
            ASSERT_EQ(actual[i], expected[i]) << "case " << n << ", piece " << i;
    }
}

} // namespace
