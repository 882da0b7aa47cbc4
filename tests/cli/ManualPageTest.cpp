// The manual page against --help: the same options, each one documented.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <string>

namespace {

// Every word that is an option: one or two dashes, then a letter, not inside
// a word ("built-in", "UTF-8" are no options).
QSet<QString> Options(const QString& text)
{
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[A-Za-z][A-Za-z-]*"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : option.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The page as a reader sees its words: "\-" is a dash, font changes go.
QString PlainManualPage()
{
    QFile file(QStringLiteral(PLINTHAR_MANUAL_PAGE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << PLINTHAR_MANUAL_PAGE;
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    text.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
    return text;
}

QString Help()
{
    QProcess process;
    process.start(QStringLiteral(PLINTHAR_BINARY), {QStringLiteral("--help")});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The set as one readable line, in order.
std::string Sorted(const QSet<QString>& set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(QLatin1Char(' ')).toStdString();
}

TEST(ManualPage, NamesTheOptionsOfHelp)
{
    const QSet<QString> help = Options(Help());
    const QString page = PlainManualPage();
    ASSERT_TRUE(help.contains(QStringLiteral("--render")) && help.contains(QStringLiteral("-h")));
    EXPECT_EQ(Sorted(Options(page)), Sorted(help));

    // Each option has its own entry in OPTIONS: a tagged paragraph that starts with it.
    const QString options = page.section(QStringLiteral(".SH OPTIONS"), 1).section(QStringLiteral(".SH "), 0, 0);
    ASSERT_FALSE(options.isEmpty());
    QSet<QString> tagged;
    const QStringList lines = options.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == QLatin1StringView(".TP"))
            tagged += Options(lines[i + 1]);
    EXPECT_EQ(Sorted(tagged), Sorted(help));
}

// Blanks and line breaks as one blank, so that a phrase is found across lines.
QString Words(const QString& text) { return text.simplified(); }

TEST(ManualPage, TellsTheExitStatusesAsHelpDoes)
{
    const QString help = Words(Help().section(QStringLiteral("Exit status:"), 1));
    const QString statuses =
        PlainManualPage().section(QStringLiteral(".SH EXIT STATUS"), 1).section(QStringLiteral(".SH "), 0, 0);
    ASSERT_FALSE(help.isEmpty());
    ASSERT_FALSE(statuses.isEmpty());
    // What each status stands for, in the words of both.
    struct Status {
        const char* Number;
        QStringList Phrases;
    };
    const Status table[] = {
        {"0", {"done"}},
        {"1",
         {"could not be read or written", "--save-as or a lay command wrote a drawing that lacks what was not read",
          "no styles were loaded", "cannot be laid as asked", "found no display"}},
        {"2", {"usage error", "--help"}},
        {"3", {"--check-overlaps", "overlap"}},
    };
    for (const Status& status : table) {
        SCOPED_TRACE(status.Number);
        const QString tag = QStringLiteral(".TP\n.B %1\n").arg(QLatin1StringView(status.Number));
        ASSERT_TRUE(statuses.contains(tag)) << statuses.toStdString();
        const QString entry = Words(statuses.section(tag, 1).section(QStringLiteral(".TP\n"), 0, 0));
        // In help, from the status's number to the next.
        const QString inHelp = help.section(QStringLiteral("%1 ").arg(QLatin1StringView(status.Number)), 1)
                                   .section(QRegularExpression(QStringLiteral("; \\d ")), 0, 0);
        for (const QString& phrase : status.Phrases) {
            EXPECT_TRUE(entry.contains(phrase, Qt::CaseInsensitive)) << phrase.toStdString() << " in " << entry.toStdString();
            EXPECT_TRUE(inHelp.contains(phrase, Qt::CaseInsensitive)) << phrase.toStdString() << " in " << inHelp.toStdString();
        }
    }
}

TEST(ManualPage, OptionWordsAreFoundAsTheyAreWritten)
{
    EXPECT_EQ(Sorted(Options(QStringLiteral("plinthar --render OUT.png [--size WxH] -h | --help"))),
              "--help --render --size -h");
    EXPECT_TRUE(Options(QStringLiteral("built-in UTF-8 -1000 -- - CR-LF")).isEmpty());
}

} // namespace
