// The count dialog's "Save as CSV...": offered only with a CSV, the choice of
// rows and waste asked first and worked from the keyboard, then the file
// chooser in save mode, the question before a file that is there is
// replaced, the bytes as built for that choice whatever the box holds, and a
// clear message for a file that cannot be written.

#include "dialogs/CDlgCountBricks.h"

#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "support/FocusedModal.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <ostream>

// Follows a CSV save from the click to the bytes on disk. The click runs the options, then the
// file chooser, then a question if the file exists, and only then builds, writes and reports. The
// options run their own event loop inside the click, so an OptionsAnswerer must already be
// polling. The chooser, the prompts and the build callback record what reached them, which lets a
// test see the steps that were skipped. PrintTo stands outside the unnamed namespace so that
// GoogleTest finds it for QString.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Only fills the dialog's text box. The CSV is built from Counts and Styles, so the expected bytes
// do not depend on this text.
const QString Report = "Brick Count\r\nActive layer 0\r\nLayer 0\r\nStyle 3 Three Count 1 \r\n"
                       "\r\nCount totals\r\nStyle 3 Three Count 1 \r\n";

// One brick of style 3 on layer 0, as the count builds it.
BrickCounts OneBrick()
{
    BrickCounts counts;
    counts.Layers.push_back({0, {{3, 1}}});
    // The totals are given beside the layers, not worked out from them, so a change to one needs
    // the same change in the other.
    counts.Totals.push_back({3, 1});
    return counts;
}

BrickStyleList ThreeStyle()
{
    BrickStyle style;
    style.Id = 3;
    // The comma makes the CSV writer quote the name, and the Latin-1 letter has to come out as two
    // bytes of UTF-8.
    style.Name = QString::fromLatin1("Three, \xe9");
    style.Length = 215;
    style.Width = 102;
    style.Height = 65;
    return BrickStyleList({style});
}

// Totals rows leave the layer empty; layer rows leave volume and mortar empty. Volume has nine
// decimals and mortar six, so 295,800 mm3 (0.0002958 m3) reads 0.000296. This must stay above
// TotalsBytes, which is built from it at start-up in the order of the file.
const QByteArray Header =
    "layer,style,name,length_mm,width_mm,height_mm,count,count_with_waste,volume_m3,mortar_m3\n";
// 215 x 102 x 65 = 1,425,450 mm3; (225 x 75 - 215 x 65) x 102 = 295,800 mm3 of mortar.
const QByteArray TotalsBytes = Header + ",3,\"Three, \xc3\xa9\",215,102,65,1,1,0.001425450,0.000296\n";

// Gives out the scripted paths from the front, one for each call, and records how it was called.
// Once they run out it returns an empty path, which the dialog takes as cancelled, so a test that
// saves twice must fill Answers again.
class ScriptedChooser final : public FileChooser {
public:
    QString Choose(FileChooserMode mode, const QString& currentPath) override
    {
        Modes.append(mode);
        Paths.append(currentPath);
        return Answers.isEmpty() ? QString() : Answers.takeFirst();
    }
    QList<FileChooserMode> Modes;
    QStringList Paths;
    QStringList Answers;
};

// A file that cannot be opened reads as empty, just like a file with no bytes, so this cannot show
// that a file is absent.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Alt and the button's letter, as its mnemonic; the button clicks itself a
// moment later, as every button shown pressed does.
void PressMnemonic(CDlgCsvOptions& options, Qt::Key key, QRadioButton* button)
{
    QTest::keyClick(&options, key, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), button);
    // Waits in steps of 10 ms, at most 100 of them. qWait runs the event loop, which the button's
    // delayed click needs; a plain sleep would hold it back.
    for (int i = 0; i < 100 && !button->isChecked(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(button->isChecked());
}

// Works each options step from inside its own event loop, as a person at the
// keyboard would, and notes how it opened; a step the work leaves open is
// cancelled, so that a fault fails the test instead of hanging it.
class OptionsAnswerer {
public:
    using Work = std::function<void(CDlgCsvOptions&)>;
    explicit OptionsAnswerer(Work work = [](CDlgCsvOptions& d) { QTest::keyClick(&d, Qt::Key_Return); })
        : Answer(std::move(work))
    {
        Poll.setInterval(5);
        QObject::connect(&Poll, &QTimer::timeout, [this] {
            // Typed too soon, the keys would reach the count's Save as CSV...
            // button under it and open a second dialog.
            QPointer<CDlgCsvOptions> dialog = FocusedModal<CDlgCsvOptions>();
            // The answer may run the event loop itself, as PressMnemonic does, and the timer then
            // fires again in the middle of it. Comparing with Last keeps the same dialog from
            // being answered twice, which is why Last is set before Answer is called.
            if (!dialog || dialog == Last)
                return;
            Last = dialog;
            // Read before the answer touches anything, so it holds the choice the dialog opened
            // with.
            Started.append(dialog->Choice());
            Answer(*dialog);
            // The pointer turns null if the answer's closing destroyed the dialog; a dialog still
            // visible is one the answer left open.
            if (dialog && dialog->isVisible())
                dialog->reject();
        });
        Poll.start();
    }
    // Public so that a test can change the answer between two saves of the same dialog.
    Work Answer;
    QList<CountCsvChoice> Started; // how each step opened

private:
    QTimer Poll;
    // Clears itself when that dialog is destroyed, so a later one created at the same address
    // still counts as new.
    QPointer<CDlgCsvOptions> Last;
};

class CountBricksCsvTest : public ::testing::Test {
protected:
    // Builds a fresh dialog in place of the last one. The prompts, the chooser, Built and the
    // folder carry over, so tests that loop clear what they count. Without the offer, the dialog
    // stays as it is for callers that have no CSV.
    void Open(bool offer = true)
    {
        dialog = std::make_unique<CDlgCountBricks>(Report, prompts, nullptr);
        if (offer)
            dialog->OfferCsv(
                [this](const CountCsvChoice& choice) {
                    // Noted before the build, so Built has one entry for each time the dialog asks
                    // for bytes and stays empty when a save stops earlier.
                    Built.append(choice);
                    return BuildCountCsv(Counts, Styles,
                                         {.Rows = choice.Rows, .WastePercent = choice.WastePercent});
                },
                chooser, Dir.filePath("wall.csv"));
        dialog->show();
        // The focus and key checks need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    QPushButton* SaveButton() { return dialog->findChild<QPushButton*>("saveCsvButton"); }

    // New and empty for each test, and removed with its contents afterwards, so a listing shows
    // only what that test wrote.
    QTemporaryDir Dir;
    RecordingPrompts prompts;
    ScriptedChooser chooser;
    BrickCounts Counts = OneBrick();
    BrickStyleList Styles = ThreeStyle();
    QList<CountCsvChoice> Built;
    // Declared last, so it is destroyed before the counts, styles and chooser that its callback
    // and its offer use.
    std::unique_ptr<CDlgCountBricks> dialog;
};

TEST_F(CountBricksCsvTest, ButtonIsOfferedBesideCopyOnlyWithACsv)
{
    Open(false);
    // The button exists even without a CSV; it is only hidden.
    ASSERT_NE(SaveButton(), nullptr);
    EXPECT_FALSE(SaveButton()->isVisible()) << "a dialog without a CSV looks as before";

    Open();
    ASSERT_TRUE(SaveButton()->isVisible());
    EXPECT_EQ(SaveButton()->text(), "Save as CSV...");
    const QPushButton* copy = dialog->findChild<QPushButton*>("copyButton");
    const QPushButton* ok = dialog->findChild<QPushButton*>("okButton");
    EXPECT_EQ(SaveButton()->geometry().top(), copy->geometry().top());
    EXPECT_GT(SaveButton()->geometry().left(), copy->geometry().right());
    EXPECT_LT(SaveButton()->geometry().right(), ok->geometry().left());
    EXPECT_FALSE(SaveButton()->isDefault());
    EXPECT_TRUE(prompts.Messages.isEmpty());
    EXPECT_TRUE(dialog->findChildren<CDlgCsvOptions*>().isEmpty()) << "the options wait for the button";
}

TEST_F(CountBricksCsvTest, WritesTheTotalsAsBuiltWhereTheChooserSays)
{
    Open();
    // What the user typed in the box is for the clipboard, not the CSV.
    QTest::keyClicks(dialog->Edit(), "edited ");
    const QString path = Dir.filePath("bill of bricks.csv");
    chooser.Answers = {path};
    OptionsAnswerer answerer;
    QTest::mouseClick(SaveButton(), Qt::LeftButton);

    // The options first, at Totals and no waste, then the chooser.
    ASSERT_EQ(answerer.Started.size(), 1);
    EXPECT_TRUE(answerer.Started[0] == CountCsvChoice{});
    EXPECT_EQ(chooser.Modes, QList<FileChooserMode>{FileChooserMode::Save});
    // The chooser opens at the path given to OfferCsv, while the file goes to the path it answers
    // with.
    EXPECT_EQ(chooser.Paths, QStringList{Dir.filePath("wall.csv")});
    EXPECT_EQ(ReadFile(path), TotalsBytes);
    EXPECT_EQ(prompts.Texts(), QStringList{"The list has been saved as CSV to\n" + path});
    EXPECT_TRUE(dialog->isVisible()) << "saving leaves the dialog open";

    // Again over the same file, which is replaced once the user says so.
    prompts.Messages.clear();
    // The first save used up the only answer. Without a new one the chooser would count as
    // cancelled and the question would never be reached.
    chooser.Answers = {path};
    QTest::mouseClick(SaveButton(), Qt::LeftButton);
    EXPECT_EQ(answerer.Started.size(), 2);
    EXPECT_EQ(ReadFile(path), TotalsBytes);
    EXPECT_EQ(prompts.Texts(), (QStringList{"bill of bricks.csv already exists. Replace it?",
                                            "The list has been saved as CSV to\n" + path}));
}

TEST_F(CountBricksCsvTest, AFileThatIsThereIsReplacedOnlyWhenTheUserSaysYes)
{
    const QByteArray old = "layer,what was there\n";
    struct Case {
        PromptAnswer answer;
        QByteArray bytes;
        QStringList after; // what is said after the question
    };
    const QString path = Dir.filePath("wall.csv");
    const Case cases[] = {
        {PromptAnswer::No, old, {}},
        {PromptAnswer::Yes, TotalsBytes, {"The list has been saved as CSV to\n" + path}},
    };
    OptionsAnswerer answerer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == PromptAnswer::Yes ? "Yes" : "No");
        {
            // The inner scope closes the file, so the old bytes are on disk before the dialog
            // looks. Each case starts from them again, whatever the case before it wrote.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(old);
        }
        prompts.Messages.clear();
        prompts.Answers = {c.answer};
        Built.clear();
        Open();
        chooser.Answers = {path};
        QTest::mouseClick(SaveButton(), Qt::LeftButton);
        ASSERT_GE(prompts.Messages.size(), 1);
        // The file's own name, a warning, No the default.
        EXPECT_EQ(prompts.Messages[0].Text, "wall.csv already exists. Replace it?");
        EXPECT_EQ(prompts.Messages[0].Buttons, PromptButtons::YesNo);
        EXPECT_EQ(prompts.Messages[0].Default, PromptDefault::No);
        EXPECT_EQ(prompts.Messages[0].Icon, PromptIcon::Warning);
        EXPECT_EQ(prompts.Texts().mid(1), c.after);
        EXPECT_EQ(ReadFile(path), c.bytes);
        EXPECT_EQ(QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"wall.csv"})
            << "nothing is written beside it";
        // After No nothing has been built either, so the question comes before the build and not
        // just before the write.
        EXPECT_EQ(Built.isEmpty(), c.answer == PromptAnswer::No);
        EXPECT_TRUE(dialog->isVisible());
    }
}

TEST_F(CountBricksCsvTest, OptionsOpenOverTheCountAtTotalsWithNoWaste)
{
    Open();
    // Counts the visits, because the checks inside the lambda would be passed over silently if the
    // options never opened.
    int looked = 0;
    OptionsAnswerer look([&](CDlgCsvOptions& options) {
        ++looked;
        EXPECT_EQ(options.parentWidget(), dialog.get());
        EXPECT_EQ(options.windowTitle(), "Save as CSV");
        EXPECT_TRUE(options.TotalsButton()->isChecked());
        EXPECT_FALSE(options.ByLayerButton()->isChecked());
        EXPECT_EQ(options.TotalsButton()->text(), "&Totals: one row per style, what to order");
        EXPECT_EQ(options.ByLayerButton()->text(), "&By layer: one row per layer and style, to check course by course");
        EXPECT_EQ(options.WasteBox()->minimum(), 0);
        EXPECT_EQ(options.WasteBox()->maximum(), 100);
        EXPECT_EQ(options.WasteBox()->value(), 0);
        auto* ok = options.findChild<QPushButton*>("okButton");
        // A failure here leaves only the lambda; the answerer then finds the dialog still open and
        // cancels it.
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isDefault());
        // The focus starts on the rows, and Tab goes on to the waste, OK and Cancel.
        QStringList order;
        // Each name is taken before its Tab, so the fourth Tab leads past Cancel and is not
        // recorded. The two row buttons count as one stop, which is why By layer is missing from
        // the order.
        for (int i = 0; i < 4; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(order, (QStringList{"totals", "waste", "okButton", "cancelButton"}));
        QTest::keyClick(&options, Qt::Key_Escape);
    });
    QTest::mouseClick(SaveButton(), Qt::LeftButton);
    EXPECT_EQ(looked, 1);
    // Escape ended the save at the options, so the chooser was never asked.
    EXPECT_TRUE(chooser.Modes.isEmpty());
}

TEST_F(CountBricksCsvTest, TheChoiceIsMadeFromTheKeyboardAndDecidesTheBytes)
{
    // One brick: 1 at 0 %, 2 at 1 % to 100 % (rounded up).
    const QByteArray layerRow = "0,3,\"Three, \xc3\xa9\",215,102,65,1,";
    struct Case {
        const char* keys;
        std::function<void(CDlgCsvOptions&)> type;
        CountCsvChoice choice;
        QByteArray bytes;
    };
    // Ctrl+A selects the number already there, so the digits replace it instead of joining it.
    auto typeWaste = [](CDlgCsvOptions& d, const char* digits) {
        QTest::keyClick(&d, Qt::Key_W, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), d.WasteBox());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), digits);
    };
    // Waste changes only the count_with_waste field. At 10 % one brick becomes 1.1 and is rounded
    // up to 2; at 100 % it is exactly 2. The plain count stays 1, and volume and mortar stay those
    // of one brick.
    const Case cases[] = {
        {"Return", [](CDlgCsvOptions& d) { QTest::keyClick(&d, Qt::Key_Return); }, {}, TotalsBytes},
        {"Alt+B, Return",
         [](CDlgCsvOptions& d) {
             PressMnemonic(d, Qt::Key_B, d.ByLayerButton());
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         {CountCsvRows::ByLayer, 0}, Header + layerRow + "1,,\n"},
        {"Down, Return",
         [](CDlgCsvOptions& d) {
             // Down moves the focus and the choice together, from Totals to By layer.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
             EXPECT_EQ(QApplication::focusWidget(), d.ByLayerButton());
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         {CountCsvRows::ByLayer, 0}, Header + layerRow + "1,,\n"},
        {"Alt+W, 10, Return",
         [&](CDlgCsvOptions& d) {
             typeWaste(d, "10");
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         {CountCsvRows::Totals, 10}, Header + ",3,\"Three, \xc3\xa9\",215,102,65,1,2,0.001425450,0.000296\n"},
        {"Alt+B, Alt+W, 100, Return",
         [&](CDlgCsvOptions& d) {
             PressMnemonic(d, Qt::Key_B, d.ByLayerButton());
             typeWaste(d, "100");
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         {CountCsvRows::ByLayer, 100}, Header + layerRow + "2,,\n"},
        // No more than 100: the third digit of 250 is refused.
        {"Alt+W, 250, Return",
         [&](CDlgCsvOptions& d) {
             typeWaste(d, "250");
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         {CountCsvRows::Totals, 25}, Header + ",3,\"Three, \xc3\xa9\",215,102,65,1,2,0.001425450,0.000296\n"},
        {"Alt+W, Up, Up, Space on OK",
         [](CDlgCsvOptions& d) {
             // Nothing is selected or typed here: two steps of the box take 0 to 2, and 1.02
             // bricks still round up to 2.
             QTest::keyClick(&d, Qt::Key_W, Qt::AltModifier);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             EXPECT_EQ(QApplication::focusWidget(), d.findChild<QPushButton*>("okButton"));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
         },
         {CountCsvRows::Totals, 2}, Header + ",3,\"Three, \xc3\xa9\",215,102,65,1,2,0.001425450,0.000296\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Built.clear();
        prompts.Messages.clear();
        Open();
        // The case's index gives each one its own file. A shared name would bring up the replace
        // question and a second message.
        const QString path = Dir.filePath(QStringLiteral("case %1.csv").arg(&c - cases));
        chooser.Answers = {path};
        // Lives for one case only, so its timer stops before the next case's answerer starts.
        OptionsAnswerer answerer(c.type);
        QTest::mouseClick(SaveButton(), Qt::LeftButton);
        ASSERT_EQ(answerer.Started.size(), 1);
        ASSERT_EQ(Built.size(), 1);
        EXPECT_TRUE(Built[0] == c.choice) << int(Built[0].Rows) << " " << Built[0].WastePercent;
        EXPECT_EQ(ReadFile(path), c.bytes);
        EXPECT_EQ(prompts.Texts(), QStringList{"The list has been saved as CSV to\n" + path});
    }
}

TEST_F(CountBricksCsvTest, TheNextSaveStartsFromTheLastChoice)
{
    Open();
    // One path for each of the three saves, in order. The empty one in the middle stands for a
    // cancelled chooser.
    chooser.Answers = {Dir.filePath("layers.csv"), QString(), Dir.filePath("totals.csv")};
    OptionsAnswerer answerer([](CDlgCsvOptions& d) {
        d.ByLayerButton()->setChecked(true);
        d.WasteBox()->setValue(7);
        QTest::keyClick(&d, Qt::Key_Return);
    });
    QTest::mouseClick(SaveButton(), Qt::LeftButton);
    // A choice kept even when the chooser is then cancelled.
    answerer.Answer = [](CDlgCsvOptions& d) {
        // Sets only the waste. By layer has to come from the first save, so the third save opens
        // at By layer with 12.
        d.WasteBox()->setValue(12);
        QTest::keyClick(&d, Qt::Key_Return);
    };
    QTest::mouseClick(SaveButton(), Qt::LeftButton);
    answerer.Answer = [](CDlgCsvOptions& d) {
        EXPECT_EQ(QApplication::focusWidget(), d.ByLayerButton()) << "the focus is on the rows chosen";
        PressMnemonic(d, Qt::Key_T, d.TotalsButton());
        QTest::keyClick(&d, Qt::Key_Return);
    };
    QTest::mouseClick(SaveButton(), Qt::LeftButton);

    ASSERT_EQ(answerer.Started.size(), 3);
    EXPECT_TRUE(answerer.Started[0] == CountCsvChoice{});
    EXPECT_TRUE((answerer.Started[1] == CountCsvChoice{CountCsvRows::ByLayer, 7}));
    EXPECT_TRUE((answerer.Started[2] == CountCsvChoice{CountCsvRows::ByLayer, 12}));
    // Three saves but two builds: the second ended at the chooser, yet its 12 still reached the
    // third.
    ASSERT_EQ(Built.size(), 2) << "nothing is built for a cancelled chooser";
    EXPECT_TRUE((Built[0] == CountCsvChoice{CountCsvRows::ByLayer, 7}));
    EXPECT_TRUE((Built[1] == CountCsvChoice{CountCsvRows::Totals, 12}));
    EXPECT_EQ(ReadFile(Dir.filePath("layers.csv")), Header + "0,3,\"Three, \xc3\xa9\",215,102,65,1,2,,\n");
    EXPECT_EQ(ReadFile(Dir.filePath("totals.csv")),
              Header + ",3,\"Three, \xc3\xa9\",215,102,65,1,2,0.001425450,0.000296\n");
}

TEST_F(CountBricksCsvTest, CancelledOptionsOrChooserWriteNothingAndSayNothing)
{
    struct Case {
        const char* what;
        OptionsAnswerer::Work answer;
        int chooserCalls;
    };
    // Only the last case gets as far as the chooser, which has no scripted answer and so returns
    // an empty path.
    const Case cases[] = {
        {"Escape", [](CDlgCsvOptions& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 0},
        {"Cancel", [](CDlgCsvOptions& d) { QTest::mouseClick(d.findChild<QPushButton*>("cancelButton"), Qt::LeftButton); },
         0},
        {"the chooser cancelled", [](CDlgCsvOptions& d) { QTest::keyClick(&d, Qt::Key_Return); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chooser.Modes.clear();
        Open();
        OptionsAnswerer answerer(c.answer);
        QTest::mouseClick(SaveButton(), Qt::LeftButton);
        // Shows that the options really opened; without this, a click that did nothing would pass
        // the checks below.
        EXPECT_EQ(answerer.Started.size(), 1);
        EXPECT_EQ(chooser.Modes.size(), c.chooserCalls);
        EXPECT_TRUE(Built.isEmpty());
        EXPECT_TRUE(prompts.Messages.isEmpty());
        EXPECT_TRUE(QDir(Dir.path()).isEmpty());
        EXPECT_TRUE(dialog->isVisible());
    }
}

TEST_F(CountBricksCsvTest, FilesThatCannotBeWrittenGiveAClearError)
{
    // An existing folder under the chosen name, for the case where the path cannot be a file.
    QDir(Dir.path()).mkdir("folder");
    struct Case {
        QString path;
        QString message;
    };
    const Case cases[] = {
        {Dir.filePath("no such folder/bill.csv"),
         "Save as CSV:\nError: failed to create/open file\n" + Dir.filePath("no such folder/bill.csv")},
        {Dir.filePath("folder"), "Save as CSV:\nError: " + Dir.filePath("folder") + " is a folder, not a file."},
        // A device that takes no bytes: every write fails.
        {"/dev/full", "Save as CSV:\nError: failed to write the list to\n/dev/full"},
    };
    OptionsAnswerer answerer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        prompts.Messages.clear();
        Open();
        chooser.Answers = {c.path};
        QTest::mouseClick(SaveButton(), Qt::LeftButton);
        // Exactly one message also means that no replace question came first, although the folder
        // and /dev/full both exist.
        ASSERT_EQ(prompts.Messages.size(), 1);
        EXPECT_EQ(prompts.Messages[0].Text, c.message);
        EXPECT_EQ(prompts.Messages[0].Icon, PromptIcon::Error);
        EXPECT_EQ(prompts.Messages[0].Buttons, PromptButtons::Ok);
        EXPECT_TRUE(dialog->isVisible());
    }
    // A missing parent folder is not created for the user, and nothing is left inside the existing
    // one.
    EXPECT_FALSE(QFile::exists(Dir.filePath("no such folder")));
    EXPECT_TRUE(QDir(Dir.filePath("folder")).isEmpty());
}

TEST_F(CountBricksCsvTest, AFileThatCannotBeWrittenIsToldWithTheSystemsReason)
{
    const QString missing = Dir.filePath("no such folder/bill.csv");
    // 304 characters with the ending, more than the 255 bytes that common Linux file systems allow
    // for one name.
    const QString longName = Dir.filePath(QString(300, QLatin1Char('b')) + ".csv");
    const struct {
        QString Path;
        const char* Reason;
    } cases[] = {
        {missing, "No such file or directory"},
        {longName, "File name too long"},
        {"/dev/full", "No space left on device"},
    };
    OptionsAnswerer answerer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reason);
        prompts.Messages.clear();
        Open();
        QStringList told;
        // Belongs to the dialog, so it has to be set again after each Open and before the click.
        dialog->ReportFileError = [&told](const QString& line) { told.append(line); };
        chooser.Answers = {c.Path};
        QTest::mouseClick(SaveButton(), Qt::LeftButton);
        ASSERT_EQ(prompts.Messages.size(), 1);
        EXPECT_TRUE(prompts.Messages[0].Text.startsWith("Save as CSV:\nError: failed to ")) << prompts.Messages[0].Text.toStdString();
        // The message box and this line are separate reports: the box says what failed, while the
        // line gives the path and the system's own reason, once for each failed save.
        EXPECT_EQ(told, QStringList{"Cannot write " + c.Path + ": " + c.Reason});
    }
}

} // namespace
