// Reading and writing the plan file, a statement a line.

#include "edit/PlanFile.h"

#include <QStringList>
#include <limits>

namespace {

using Words = std::vector<QByteArrayView>;

// The words are views into the line and copy nothing, so the bytes behind it must outlive them. A
// carriage return counts as a blank, so a line ending in CR LF gives the same words as one ending
// in LF. A line of blanks gives an empty list.
Words Split(QByteArrayView line)
{
    Words words;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        // Blanks at the end of the line bring the scan here with nothing between start and i,
        // which must not become an empty word.
        if (i > start)
            words.push_back(line.sliced(start, i - start));
    }
    return words;
}

// A word as the message quotes it: at most 40 characters, control characters as '?'.
QString Quoted(QByteArrayView word)
{
    // Latin-1 makes one character of each byte, so the cut at 40 cannot fall inside a character
    // and any byte can be shown.
    QString text = QString::fromLatin1(word.first(std::min<qsizetype>(word.size(), 40)));
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('?');
    return QLatin1Char('\'') + text + (word.size() > 40 ? QStringLiteral("...'") : QStringLiteral("'"));
}

// A decimal whole number, optionally negative, in min..max.
std::optional<std::int32_t> Whole(QByteArrayView word, std::int64_t min, std::int64_t max)
{
    const bool negative = word.startsWith('-');
    const QByteArrayView digits = negative ? word.sliced(1) : word;
    // Ten digits are enough for every 32-bit number, and at most 9,999,999,999 fits easily in 64
    // bits, so the sum below cannot overflow. Leading zeros count towards the ten, and a lone
    // minus sign is refused here as having no digits.
    if (digits.isEmpty() || digits.size() > 10)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    value = negative ? -value : value;
    if (value < min || value > max)
        return std::nullopt;
    // The cast keeps the value only because callers pass bounds that fit in 32 bits.
    return std::int32_t(value);
}

// The state of one reading. The loop in ReadPlanText sets LineNumber and W for each line, and
// Statement hands the words to a method that fills Read. Each check returns true or reports
// through Fail, so checks chained with && stop at the first mistake and its message stands. The
// messages quote W[0], so W must not be empty.
struct Reader {
    PlanRead Read;
    int LineNumber = 0;
    Words W;

    bool Fail(const QString& text)
    {
        // The text goes in last, so a percent sign and digit quoted from the plan is not taken for
        // a place marker. Returning false lets callers write return Fail(...).
        Read.Error = QStringLiteral("line %1: %2").arg(LineNumber).arg(text);
        return false;
    }
    // Word i of the statement as a number in min..max, or a mistake naming `what`.
    bool Number(std::size_t i, std::int64_t min, std::int64_t max, const QString& what, std::int32_t& into)
    {
        // A missing word and a malformed one both end as nullopt; the message tells them apart.
        // The target is left as it was on failure.
        const auto value = i < W.size() ? Whole(W[i], min, max) : std::nullopt;
        if (value) {
            into = *value;
            return true;
        }
        return Fail(QStringLiteral("%1: expected %2, found %3")
                        .arg(QString::fromLatin1(W[0]), what, i < W.size() ? Quoted(W[i]) : QStringLiteral("nothing")));
    }
    bool Keyword(std::size_t i, const char* word)
    {
        if (i < W.size() && W[i] == word)
            return true;
        return Fail(QStringLiteral("%1: expected '%2', found %3")
                        .arg(QString::fromLatin1(W[0]), QLatin1StringView(word),
                             i < W.size() ? Quoted(W[i]) : QStringLiteral("nothing")));
    }
    // The size includes the statement's own name. Checked after the words themselves, it is left
    // to catch extra words, since a missing one has already been named.
    bool Count(std::size_t words, const char* form)
    {
        if (W.size() == words)
            return true;
        return Fail(QStringLiteral("%1 takes %2").arg(QString::fromLatin1(W[0]), QLatin1StringView(form)));
    }
    bool Once(int& line)
    {
        // Lines are numbered from 1, so 0 means the statement has not been seen yet.
        if (line)
            return Fail(QStringLiteral("a second %1 statement (the first is on line %2)")
                            .arg(QString::fromLatin1(W[0]))
                            .arg(line));
        line = LineNumber;
        return true;
    }
    QString Mm() const { return QStringLiteral("a whole number of mm from 0 to %1").arg(MaxPlanMm); }
    QString PositiveMm() const { return QStringLiteral("a whole number of mm from 1 to %1").arg(MaxPlanMm); }

    bool Statement();
    bool Bond();
    bool Type();
    bool Walls();
    bool Opening();
    bool Pier();
};

bool Reader::Bond()
{
    // Count must pass before W[1] is read below.
    if (!Once(Read.Lines.Bond) || !Count(2, "a bond name"))
        return false;
    const auto bond = BondFromName(QString::fromLatin1(W[1]));
    if (bond) {
        Read.Plan.TheBond = *bond;
        return true;
    }
    QStringList names;
    // Inside Reader, plain Bond names the method, so the type needs the leading colons.
    for (::Bond b : AllBonds())
        names << BondName(b);
    return Fail(QStringLiteral("unknown bond %1: one of %2").arg(Quoted(W[1]), names.join(QStringLiteral(", "))));
}

bool Reader::Type()
{
    if (!Once(Read.Lines.Type))
        return false;
    WallPlan& plan = Read.Plan;
    if (W.size() == 2 && W[1] == "half")
        plan.Type = WallType::HalfBrick;
    else if (W.size() == 2 && W[1] == "one")
        plan.Type = WallType::OneBrick;
    else if (W.size() >= 2 && W[1] == "cavity") {
        plan.Type = WallType::Cavity;
        // In "type cavity 50 inner 7" the width is word 2, the keyword word 3 and the style word
        // 4, five words in all.
        return Number(2, 1, MaxPlanMm, PositiveMm(), plan.CavityMm) && Keyword(3, "inner") &&
               Number(4, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                      QStringLiteral("a style id"), plan.InnerStyleId) &&
               Count(5, "half, one or cavity MM inner STYLE");
    } else
        return Fail(QStringLiteral("type takes half, one or cavity MM inner STYLE"));
    return true;
}

bool Reader::Walls()
{
    WallLine line;
    const QString point = QStringLiteral("a corner X,Y in mm from -%1 to %1").arg(MaxPlanMm);
    for (std::size_t i = 1; i < W.size(); ++i) {
        // Only a last word with something before it closes the line; anywhere else "close" is read
        // as a corner and refused for having no comma.
        if (W[i] == "close" && i + 1 == W.size() && i > 1) {
            line.Closed = true;
            break;
        }
        const qsizetype comma = W[i].indexOf(',');
        // A comma at 0 means no X, and -1 means no comma at all. In "1,2,3" the part after the
        // first comma is "2,3", which Whole refuses.
        const auto x = comma > 0 ? Whole(W[i].first(comma), -MaxPlanMm, MaxPlanMm) : std::nullopt;
        const auto y = comma > 0 ? Whole(W[i].sliced(comma + 1), -MaxPlanMm, MaxPlanMm) : std::nullopt;
        if (!x || !y)
            return Fail(QStringLiteral("walls: expected %1, found %2").arg(point, Quoted(W[i])));
        line.Corners.push_back({*x, *y});
    }
    if (line.Corners.size() < 2)
        return Fail(QStringLiteral("walls takes two corners or more, and close after the last to join it to the first"));
    Read.Plan.Lines.push_back(std::move(line));
    Read.Lines.Walls.push_back(LineNumber);
    if (Read.Plan.RunCount() > MaxPlanRuns)
        return Fail(QStringLiteral("the walls have more than %1 runs").arg(MaxPlanRuns));
    return true;
}

bool Reader::Opening()
{
    PlanOpening o;
    // Openings and their line numbers are appended together, so the same index finds both when run
    // numbers are checked at the end.
    if (Read.Plan.Openings.size() >= std::size_t(MaxPlanItems))
        return Fail(QStringLiteral("more than %1 openings").arg(MaxPlanItems));
    // The run is held only to the general limit here, because walls lines may still follow this
    // one.
    if (!Number(1, 1, MaxPlanRuns, QStringLiteral("a run number"), o.Run) ||
        !Number(2, 0, MaxPlanMm, Mm(), o.FromMm) || !Number(3, 1, MaxPlanMm, PositiveMm(), o.WidthMm) ||
        !Keyword(4, "sill") || !Number(5, 0, MaxPlanMm, Mm(), o.SillMm) || !Keyword(6, "head") ||
        !Number(7, 0, MaxPlanMm, Mm(), o.HeadMm) || !Count(8, "RUN FROM WIDTH sill MM head MM"))
        return false;
    Read.Plan.Openings.push_back(o);
    Read.Lines.Openings.push_back(LineNumber);
    return true;
}

bool Reader::Pier()
{
    PlanPier pier;
    if (Read.Plan.Piers.size() >= std::size_t(MaxPlanItems))
        return Fail(QStringLiteral("more than %1 piers").arg(MaxPlanItems));
    if (!Number(1, 1, MaxPlanRuns, QStringLiteral("a run number"), pier.Run) ||
        !Number(2, 0, MaxPlanMm, Mm(), pier.FromMm))
        return false;
    if (W.size() > 3 && W[3] == "half")
        pier.Projection = PierProjection::HalfBrick;
    else if (W.size() > 3 && W[3] == "one")
        pier.Projection = PierProjection::OneBrick;
    else
        return Fail(QStringLiteral("pier: expected half or one, found %1").arg(W.size() > 3 ? Quoted(W[3]) : QStringLiteral("nothing")));
    if (!Count(4, "RUN FROM half|one"))
        return false;
    Read.Plan.Piers.push_back(pier);
    Read.Lines.Piers.push_back(LineNumber);
    return true;
}

bool Reader::Statement()
{
    const QByteArrayView what = W[0];
    constexpr auto anyId = std::numeric_limits<std::int32_t>::min();
    if (what == "bond")
        return Bond();
    if (what == "style")
        return Once(Read.Lines.Style) &&
               Number(1, anyId, std::numeric_limits<std::int32_t>::max(), QStringLiteral("a style id"), Read.Plan.StyleId) &&
               Count(2, "a style id");
    if (what == "type")
        return Type();
    if (what == "height")
        return Once(Read.Lines.Height) && Number(1, 1, MaxPlanMm, PositiveMm(), Read.Plan.HeightMm) &&
               Count(2, "a height in mm");
    if (what == "walls")
        return Walls();
    if (what == "opening")
        return Opening();
    if (what == "pier")
        return Pier();
    return Fail(QStringLiteral("unknown statement %1: bond, style, type, height, walls, opening or pier").arg(Quoted(what)));
}

} // namespace

PlanRead ReadPlanText(const QByteArray& bytes)
{
    Reader reader;
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', at);
        // The last line may lack a newline.
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = QByteArrayView(bytes).sliced(at, end - at);
        at = end + 1;
        ++reader.LineNumber;
        const qsizetype hash = line.indexOf('#');
        if (hash >= 0)
            line = line.first(hash);
        reader.W = Split(line);
        // The first mistake ends the reading, and the plan returned with it holds what was read so
        // far. Read is a member, not a local, so without std::move it would be copied.
        if (!reader.W.empty() && !reader.Statement())
            return std::move(reader.Read);
    }
    // Run numbers are known once every walls line is read: the first line naming one that is not there.
    const int runs = reader.Read.Plan.RunCount();
    int badLine = 0, badRun = 0;
    QString what;
    const auto find = [&](const auto& items, const std::vector<int>& lines, const char* name) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].Run > runs && (!badLine || lines[i] < badLine)) {
                badLine = lines[i];
                badRun = items[i].Run;
                what = QLatin1StringView(name);
            }
    };
    find(reader.Read.Plan.Openings, reader.Read.Lines.Openings, "opening");
    find(reader.Read.Plan.Piers, reader.Read.Lines.Piers, "pier");
    if (badLine) {
        // The loop left LineNumber at the last line, and Fail puts it in the message.
        reader.LineNumber = badLine;
        reader.Fail(QStringLiteral("%1 on run %2: the walls have %3 %4").arg(what).arg(badRun).arg(runs).arg(runs == 1 ? "run" : "runs"));
    }
    return std::move(reader.Read);
}

PlanRead ReadPlan(QIODevice& in, qint64 maxBytes)
{
    // One byte past the bound tells a file at the bound from a larger one.
    const qint64 limit = std::max<qint64>(maxBytes, 0);
    QByteArray bytes;
    // A device may hand over less than asked, so reading goes on until nothing comes or the extra
    // byte is in. With a bound of 100, a file of 100 bytes stops at 100 and a longer one at 101.
    while (bytes.size() <= limit) {
        const QByteArray piece = in.read(limit + 1 - bytes.size());
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    // Compared with maxBytes, not the raised limit, so a negative bound refuses even an empty
    // file.
    if (bytes.size() > maxBytes) {
        PlanRead read;
        read.Error = QStringLiteral("the plan is larger than %1 bytes").arg(maxBytes);
        return read;
    }
    return ReadPlanText(bytes);
}
