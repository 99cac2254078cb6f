// Tip files and "Schein drucken" on the real main window: a whole Program on
// a temporary program folder, the dialogs answered by a fake, the print
// settings window played by the test and the preview accepted by printing
// straight to a PDF file, which is read back.
#include "core/random.h"
#include "core/service_settings.h"
#include "draws/draw_file.h"
#include "draws/service_process.h"
#include "print/slip_layout.h"
#include "print/ui/print_settings_dialog.h"
#include "print/ui/printer_layer.h"
#include "print/ui/slip_page.h"
#include "print/ui/slip_print_wiring.h"
#include "program_fixture.h"
#include "shell/ui/widgets.h"
#include "support/pdf_crosses.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::shell::ui;
using namespace tw::app::ui;
using tw::print::ui::SlipPrintWiring;
using tw::print::ui::TForm4;
using tw::print::ui::TForm5;

namespace {

const DayCount kFriday = dayCount(2024, 3, 1);

struct FakeDialogs : ui::Dialogs
{
    QStringList messages;
    QString fileAnswer;
    QString proposedSave;
    QString openDir;
    std::optional<QString> inputAnswer;
    QString inputTitle, inputLabel, inputProposed;

    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        messages << text;
        return QMessageBox::Ok;
    }
    QString saveFileName(QWidget*, const QString&, const QString& proposed, const QString&,
                         const QString&) override
    {
        proposedSave = proposed;
        return fileAnswer;
    }
    QString openFileName(QWidget*, const QString&, const QString& dir, const QString&) override
    {
        openDir = dir;
        return fileAnswer;
    }
    std::optional<QString> inputText(QWidget*, const QString& title, const QString& label,
                                     const QString& proposed) override
    {
        inputTitle = title;
        inputLabel = label;
        inputProposed = proposed;
        return inputAnswer;
    }
};

using Cross = test::PdfCross;
using test::crossesInPdf;

// Whether a cross lies at `at` (page units) given where the cross of the
// reference label `origin` was found: the printout keeps the units' distances.
bool crossAt(const std::vector<Cross>& crosses, const Cross& originFound, print::PagePoint origin,
             print::PagePoint at)
{
    const double x = originFound.x + (at.left - origin.left) * 0.75;
    const double y = originFound.y + (at.top - origin.top) * 0.75;
    return std::any_of(crosses.begin(), crosses.end(),
                       [&](const Cross& c) { return std::abs(c.x - x) < 0.4 && std::abs(c.y - y) < 0.4; });
}

draws::DrawRecord draw(DayCount day, int superzahl)
{
    draws::DrawRecord r;
    r.date = day;
    r.numbers = {3, 11, 17, 28, 40, 45};
    r.superzahl = static_cast<std::uint8_t>(superzahl);
    r.spiel77 = {1, 2, 3, 4, 5, 6, 7};
    r.super6 = {9, 8, 7, 6, 5, 4};
    return r;
}

class PrintWiring : public ::testing::Test
{
protected:
    PrintWiring() { ui::setDialogs(&dialogs); }
    ~PrintWiring() override { ui::setDialogs(nullptr); }

    QString settingsPath() const { return test::programSettingsPath(home); }

    void preset(const std::function<void(SettingsStore::Key&)>& fill)
    {
        SettingsStore store(settingsPath());
        (void)store.load();
        fill(store.openKey(kLottoKey));
        ASSERT_TRUE(store.save());
    }

    // A program whose print goes to `pdf`, whose print settings window is
    // answered by `inDialog` and whose preview prints at once.
    std::unique_ptr<Program> start(const QStringList& args = {},
                                   std::function<int(TForm5&)> inDialog = clickPrint)
    {
        // The update at start-up finds no network; the Glücksspirale check
        // below has a service of its own.
        Program::Options o = test::programOptions(home, kFriday);
        o.arguments = args;
        auto program = std::make_unique<Program>(std::move(o));
        program->windows().printers->setPdfFile(pdf);
        program->windows().form4->setPreviewHandler([this](TForm4& page, QPrinter& printer) {
            ++previews;
            EXPECT_TRUE(page.printTo(printer));
        });
        wiring(*program)->setDialogRunner(std::move(inDialog));
        EXPECT_TRUE(test::startUp(*program));
        return program;
    }

    static SlipPrintWiring* wiring(Program& program)
    {
        auto* w = program.form().findChild<SlipPrintWiring*>(QStringLiteral("SlipPrintWiring"));
        EXPECT_NE(w, nullptr);
        return w;
    }

    static int clickPrint(TForm5& d)
    {
        d.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
        return d.result();
    }

    static void fillRow(TForm1& f, int row, std::array<int, 6> numbers)
    {
        for (int c = 0; c < 6; ++c)
            f.tipField(row, c + 1)->setText(QString::number(numbers[c]));
    }

    static void click(TForm1& f, const char* button) { f.ctl<QAbstractButton>(button)->click(); }

    test::TempHome home;
    FakeDialogs dialogs;
    QString pdf = home.file("slip.pdf");
    int previews = 0;
};

// Save writes the grid and slip number under the proposed name; load brings
// them back into the real grid, locked rows included.
TEST_F(PrintWiring, SaveAndLoadThroughTheButtons)
{
    auto program = start();
    TForm1& f = program->form();
    f.ctl<QDateEdit>("DateTimePicker1")->setDate(QDate(2019, 10, 12)); // a Saturday
    fillRow(f, 1, {3, 11, 17, 28, 40, 45});
    fillRow(f, 3, {1, 2, 3, 4, 5, 6});
    f.tipField(14, 6)->setText("49");
    f.f.LosNr = "7654321";
    const QString file = home.file("mine.hlt");
    dialogs.fileAnswer = file;
    click(f, "SpeedButton15");
    EXPECT_EQ(QFileInfo(dialogs.proposedSave).fileName(), "20191016.hlt");
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    ASSERT_GE(lines.size(), 15);
    EXPECT_EQ(lines[0], "3,11,17,28,40,45\r");
    EXPECT_EQ(lines[1], ",,,,,\r");
    EXPECT_EQ(lines[13], ",,,,,49\r");
    EXPECT_EQ(lines[14], "7654321\r");
    saved.close();

    // Another grid on screen, row 3 locked: the file replaces all of it.
    fillRow(f, 2, {7, 8, 9, 10, 12, 13});
    fillRow(f, 3, {20, 21, 22, 23, 24, 25});
    f.setRowLocked(3, true);
    f.f.LosNr.clear();
    click(f, "SpeedButton16");
    EXPECT_EQ(QDir::cleanPath(dialogs.openDir), QDir::cleanPath(home.file("Tipps")));
    EXPECT_EQ(f.tipField(1, 1)->text(), "3");
    EXPECT_EQ(f.tipField(2, 1)->text(), "");
    EXPECT_EQ(f.tipField(3, 6)->text(), "6");
    EXPECT_EQ(f.tipField(14, 6)->text(), "49");
    EXPECT_EQ(f.f.LosNr, "7654321");
    EXPECT_EQ(f.ctl<QLabel>("Losnummer")->text(), "Schein Nr : 7654321");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n');

    // A file that is not there: the error is shown, the unlocked rows stay emptied.
    dialogs.fileAnswer = home.file("gone.hlt");
    click(f, "SpeedButton16");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(f.tipField(1, 1)->text(), "");
    EXPECT_EQ(f.tipField(3, 1)->text(), "1") << "the locked row is kept";
}

// The hand-over file: rows with a first number, the seventh slip-number
// digit of the print settings window, the name left in the save dialog.
TEST_F(PrintWiring, HandOverFileForOtherFeatures)
{
    auto program = start();
    TForm1& f = program->form();
    fillRow(f, 1, {3, 11, 17, 28, 40, 45});
    fillRow(f, 5, {1, 2, 3, 4, 5, 6});
    ui::UpDown::find(program->windows().form5, "UpDown9")->setPosition(7);
    f.f.workingDate = dayCount(2019, 10, 12); // the working date of the hand-over
    ASSERT_TRUE(f.ops.writeHandOverTipFile);
    const QString path = f.ops.writeHandOverTipFile();
    EXPECT_EQ(QDir::cleanPath(path), QDir::cleanPath(home.file("Tipps/20191012.hlt")));
    EXPECT_EQ(f.f.SaveDialog1.fileName, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "3,11,17,28,40,45,7\r\n1,2,3,4,5,6,7\r\n");
}

// Command line "D" + tip file: the tips are printed through the dialog and
// the preview, and the program closes. The kind 0 example positions.
TEST_F(PrintWiring, CommandLinePrintsTheFileAndCloses)
{
    preset([](SettingsStore::Key& k) {
        k.writeInteger("NeuerSchein", 0);
        k.writeInteger("TippTop", 52);
        k.writeInteger("TippLeft", 62);
    });
    const QString tips = home.file("print.hlt");
    QFile file(tips);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1,8,15,22,29,49\r\n1,2,3,4,5,6\r\n1,2,3,4,5,6\r\n");
    file.close();

    int printDialogs = 0;
    auto program = start({"D", tips}, [&](TForm5& d) {
        ++printDialogs;
        EXPECT_EQ(d.tipCount, 3);
        return clickPrint(d);
    });
    QTest::qWait(20);
    EXPECT_EQ(printDialogs, 1);
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(program->form().isVisible()) << "the program closes after the print";

    const std::vector<Cross> crosses = crossesInPdf(pdf);
    // 18 numbers, the Saturday box (a Friday), and the "no" boxes of the
    // three games that are not played.
    ASSERT_EQ(crosses.size(), 22u);
    const Cross first = *std::min_element(crosses.begin(), crosses.end(), [](const Cross& a, const Cross& b) {
        return std::pair(a.y, a.x) < std::pair(b.y, b.x);
    });
    const print::PagePoint origin{62, 52}; // number 1 of row 1
    EXPECT_NEAR(first.x, origin.left * 0.75, 1.5);
    EXPECT_GE(first.y, origin.top * 0.75 - 1.0);
    EXPECT_LE(first.y, (origin.top + print::kLabelHeight) * 0.75);
    const struct
    {
        const char* what;
        print::PagePoint at;
    } expected[] = {
        {"49 of row 1", {155, 148}},
        {"22 of row 1", {62, 100}},
        {"1 of row 2", {62, 180}},
        {"1 of row 3", {174, 52}},
        {"6 of row 3", {174 + 5 * 16 - 2, 52}},
        {"Samstag", {62 + 365, 52 + 303}},
        {"Spiel 77 nein", {62 + 175, 52 + 303}},
        {"Super 6 nein", {62 + 48, 52 + 303}},
        {"Glücksspirale nein", {62 + 301, 52 + 303}},
    };
    for (const auto& e : expected)
        EXPECT_TRUE(crossAt(crosses, first, origin, e.at)) << e.what;
    EXPECT_FALSE(crossAt(crosses, first, origin, {62 + 125, 52 + 303})) << "no Spiel 77 yes cross";

    // The print kept its settings at once.
    SettingsStore store(settingsPath());
    ASSERT_TRUE(store.load());
    EXPECT_EQ(store.openKey(kLottoKey).readString("Losnummer"), program->form().f.LosNr);
}

// The first print on a fresh Home lands in the boxes of the chosen slip:
// the dialog opens with the kind's own offsets and the crosses follow them
// on the printed page. Offsets the user stored keep winning.
TEST_F(PrintWiring, FirstPrintUsesTheOffsetsOfTheChosenKind)
{
    const struct
    {
        const char* name;
        std::function<void(SettingsStore::Key&)> stored;
        int kind, oben, links;
    } cases[] = {
        {"fresh Home", {}, 0, 52, 62},
        {"a kind chosen, no offsets", [](SettingsStore::Key& k) { k.writeInteger("NeuerSchein", 4); }, 4, 69,
         25},
        {"offsets of the user",
         [](SettingsStore::Key& k) {
             k.writeInteger("TippTop", 40);
             k.writeInteger("TippLeft", 50);
         },
         0, 40, 50},
        {"custom kind without offsets", [](SettingsStore::Key& k) { k.writeInteger("NeuerSchein", 15); }, 15,
         39, 47},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(settingsPath());
        QFile::remove(pdf);
        if (c.stored)
            preset(c.stored);
        int shownKind = -1, shownOben = -1, shownLinks = -1;
        auto program = start({}, [&](TForm5& d) {
            shownKind = d.kind();
            shownOben = ui::UpDown::find(&d, "UpDown1")->position();
            shownLinks = ui::UpDown::find(&d, "UpDown2")->position();
            return clickPrint(d);
        });
        TForm1& f = program->form();
        fillRow(f, 1, {1, 8, 15, 22, 29, 49});
        click(f, "SpeedButton12");
        EXPECT_EQ(shownKind, c.kind);
        EXPECT_EQ(shownOben, c.oben);
        EXPECT_EQ(shownLinks, c.links);
        ASSERT_EQ(previews, 1);
        previews = 0;

        const std::vector<Cross> crosses = crossesInPdf(pdf);
        ASSERT_FALSE(crosses.empty());
        // Number 1 of row 1 is the cross nearest the page's top-left corner
        // in every kind of layout 0 used here.
        const Cross first =
            *std::min_element(crosses.begin(), crosses.end(),
                              [](const Cross& a, const Cross& b) { return a.x + a.y < b.x + b.y; });
        EXPECT_NEAR(first.x, c.links * 0.75, 1.5);
        EXPECT_GE(first.y, c.oben * 0.75 - 1.0);
        EXPECT_LE(first.y, (c.oben + print::kLabelHeight) * 0.75);
        f.close();
        SettingsStore store(settingsPath());
        ASSERT_TRUE(store.load());
        EXPECT_EQ(store.openKey(kLottoKey).readInteger("TippTop"), c.oben) << "kept for the next start";
    }
}

// "Drucken" keeps the player's slip number: the dialog's digits start from a
// seven-digit LosNr, also with CheckBox36 on; any other LosNr leaves the
// digits as they are, the seventh being the Superzahl digit.
TEST_F(PrintWiring, PrintKeepsTheSlipNumber)
{
    const struct
    {
        const char* slipNumber;
        bool autoNumber;
        bool kept;
    } cases[] = {
        {"7654321", true, true}, {"7654321", false, true}, {"0123456", true, true},
        {"12345", true, false},  {"76a4321", true, false},
    };
    auto program = start();
    TForm1& f = program->form();
    fillRow(f, 1, {1, 2, 3, 4, 5, 6});
    // The longest outstanding Superzahl: one digit every time.
    f.ctl<ui::RadioGroup>("RadioGroup1")->setItemIndex(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.slipNumber) + (c.autoNumber ? " auto" : ""));
        f.ctl<QCheckBox>("CheckBox36")->setChecked(c.autoNumber);
        f.f.LosNr = QString::fromLatin1(c.slipNumber);
        QString shown;
        int ss = -1;
        wiring(*program)->setDialogRunner([&](TForm5& d) {
            shown = d.slipDigitsText();
            ss = d.superzahlDigit;
            return clickPrint(d);
        });
        click(f, "SpeedButton12");
        ASSERT_EQ(shown.size(), 7);
        if (c.kept) {
            EXPECT_EQ(shown, QString::fromLatin1(c.slipNumber));
            EXPECT_EQ(ss, shown.right(1).toInt()) << "the seventh digit is the Superzahl digit";
            EXPECT_EQ(f.f.LosNr, QString::fromLatin1(c.slipNumber));
        } else {
            EXPECT_NE(shown, QString::fromLatin1(c.slipNumber));
            EXPECT_EQ(f.f.LosNr, shown);
        }
        EXPECT_EQ(f.ctl<QLabel>("Losnummer")->text(), "Schein Nr : " + f.f.LosNr);
        SettingsStore store(settingsPath());
        ASSERT_TRUE(store.load());
        EXPECT_EQ(store.openKey(kLottoKey).readString("Losnummer"), f.f.LosNr);
    }
}

// The button on the main window: the page shows the slip picture of the
// kind when "Schein zum Test mit anzeigen" is checked.
TEST_F(PrintWiring, ButtonPrintsWithThePicture)
{
    for (const QString& name : {QStringLiteral("schein.jpg"), QStringLiteral("schein2.jpg")})
        ASSERT_TRUE(QFile::copy(QDir(test::assetDir()).filePath(name), home.file(name)));
    bool showPicture = false;
    auto program = start({}, [&](TForm5& d) {
        d.findChild<QCheckBox*>(QStringLiteral("CheckBox5"))->setChecked(showPicture);
        d.setKind(2);
        return clickPrint(d);
    });
    TForm1& f = program->form();
    fillRow(f, 1, {1, 2, 3, 4, 5, 6});
    click(f, "SpeedButton12");
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(program->windows().form4->picture().isNull());
    EXPECT_EQ(f.f.neuerSchein, 2);

    showPicture = true;
    click(f, "SpeedButton12");
    EXPECT_EQ(previews, 2);
    const QImage& picture = program->windows().form4->picture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(print::kPictureWidth, print::kPictureHeight));
    QImage kind2(home.file("schein2.jpg"));
    EXPECT_EQ(picture, kind2) << "the picture of the kind printed";
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(images.waitForFinished(30000));
    EXPECT_GE(QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size(), 3)
        << "header lines and the picture";
}

// The picture of every kind has a box wherever that kind's crosses land:
// the outline of the box lies around the middle of the printed "x".
TEST(SlipPictures, BoxesWhereTheCrossesLand)
{
    for (int kind = 0; kind < print::kCustomSlipKind; ++kind) {
        SCOPED_TRACE(kind);
        const QImage image(QDir(test::assetDir()).filePath(print::slipPictureName(kind, {})));
        ASSERT_EQ(image.size(), QSize(print::kPictureWidth, print::kPictureHeight));
        const print::SlipKind& k = print::builtInSlipKind(kind);
        print::Geometry g;
        g.layout = k.layout.value_or(print::SlipLayout::Blocks6x2);
        g.w = k.w;
        g.h = k.h;
        g.f = k.f;
        g.e = k.e;
        int seen = 0;
        for (int box : {0, 1, 5})
            for (int n : {1, 7, 25, 43, 49}) {
                const print::PagePoint at = print::crossPosition(g, k.oben, k.links, box, n);
                // The middle of the "x" of a label at `at`, in picture pixels.
                const int cx = at.left + 4 - print::kPictureLeft;
                const int cy = at.top + 9 - print::kPictureTop;
                const int halfHeight = (std::abs(g.h) - 3) / 2;
                if (!image.rect().adjusted(2, 12, -2, -2).contains(cx, cy))
                    continue;
                bool outline = false;
                for (int dy = halfHeight - 2; dy <= halfHeight + 2 && !outline; ++dy)
                    outline = image.pixelColor(cx, cy - dy).lightness() < 170;
                EXPECT_TRUE(outline) << "box " << box << " number " << n;
                ++seen;
            }
        EXPECT_GT(seen, 0);
    }
}

// Closing the print settings through a hand-over button passes on to the
// online hand-over instead of printing; the abort button does nothing, and
// neither do the window's close button and Escape, which also leave the
// game choices and the stored values alone.
TEST_F(PrintWiring, HandOverAbortAndCancelResults)
{
    const struct
    {
        const char* name;
        std::function<void(TForm5&)> leave;
        int handOvers;
        bool gamesTaken;
    } cases[] = {
        {"Warenkorb", [](TForm5& d) { d.findChild<QPushButton*>("InWarenkorb")->click(); }, 1, true},
        {"Abgabehelfer", [](TForm5& d) { d.findChild<QPushButton*>("BitBtn3")->click(); }, 1, true},
        {"abort", [](TForm5& d) { d.findChild<QPushButton*>("BitBtn1")->click(); }, 0, true},
        {"window button", [](TForm5& d) { d.close(); }, 0, false},
        {"Escape", [](TForm5& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        previews = 0;
        QFile::remove(settingsPath()); // the last case's close kept its values
        auto program = start({}, [&](TForm5& d) {
            d.show();
            d.findChild<QCheckBox*>("CheckBox3")->setCheckState(Qt::Checked);
            c.leave(d);
            return d.result();
        });
        TForm1& f = program->form();
        int handOvers = 0;
        f.ops.handOverTips = [&] { ++handOvers; };
        fillRow(f, 1, {1, 2, 3, 4, 5, 6});
        click(f, "SpeedButton12");
        EXPECT_EQ(handOvers, c.handOvers);
        EXPECT_EQ(previews, 0);
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(f.f.SPiel77Ja, c.gamesTaken ? 1 : 0);
        SettingsStore store(settingsPath());
        ASSERT_TRUE(store.load());
        EXPECT_FALSE(store.openKey(kLottoKey).exists("Losnummer")) << "nothing kept before the close";
        EXPECT_FALSE(program->windows().form5->isVisible());
        f.close();
    }
}

// The slip number typed on the main window is kept as typed; cancelling
// keeps the old one.
TEST_F(PrintWiring, LosnummerClickSetsTheLabel)
{
    auto program = start();
    TForm1& f = program->form();
    f.f.LosNr = "1234567";
    const struct
    {
        std::optional<QString> typed;
        QString slipNumber, caption;
    } cases[] = {
        {QString("98765"), "98765", "Schein Nr : 98765"},
        {std::nullopt, "98765", "Schein Nr : 98765"},
        {QString(""), "", "Scheinnummer?"},
        {QString("12345678"), "12345678", "Schein Nr : 12345678"},
    };
    for (const auto& c : cases) {
        dialogs.inputAnswer = c.typed;
        const QString before = f.f.LosNr;
        QTest::mouseClick(f.ctl<QLabel>("Losnummer"), Qt::LeftButton);
        EXPECT_EQ(dialogs.inputTitle, "Scheinnummer?");
        EXPECT_EQ(dialogs.inputLabel, "Schein Nr : ");
        EXPECT_EQ(dialogs.inputProposed, before);
        EXPECT_EQ(f.f.LosNr, c.slipNumber);
        EXPECT_EQ(f.ctl<QLabel>("Losnummer")->text(), c.caption);
    }
}

// The Superzahl digit of the slip from the statistics of the main window's
// statistics window: the least drawn, or the longest outstanding.
TEST_F(PrintWiring, SuperzahlFromTheStatistics)
{
    // Saturdays from 2020: 0..9 without 4 twice over, then 4 once.
    std::vector<draws::DrawRecord> records;
    DayCount day = dayCount(2020, 1, 4);
    const int digits[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 0, 1, 2, 3, 5, 6, 7, 8, 9, 4};
    for (int d : digits) {
        records.push_back(draw(day, d));
        day += 7;
    }
    ASSERT_TRUE(draws::writeDrawFile(home.file("Zahlen08.dat"), records));
    const struct
    {
        int option;
        int expected;
    } cases[] = {{1, 4}, {2, 0}};
    for (const auto& c : cases) {
        int ss = -1;
        int seventh = -1;
        auto program = start({}, [&](TForm5& d) {
            ss = d.superzahlDigit;
            seventh = ui::UpDown::find(&d, "UpDown9")->position();
            return TForm5::AbortResult;
        });
        TForm1& f = program->form();
        f.ctl<ui::RadioGroup>("RadioGroup1")->setItemIndex(c.option);
        click(f, "SpeedButton12");
        EXPECT_EQ(ss, c.expected) << c.option;
        EXPECT_EQ(seventh, c.expected) << "CheckBox36 puts it into the seventh digit";
        EXPECT_EQ(previews, 0);
        program->form().close();
    }
}

// The print settings window asks the stand-in number service about the
// Glücksspirale: the check button shows its answer, the generator avoids a
// number that won, and a service that does not answer counts as "not won".
TEST_F(PrintWiring, GlueckCheckAgainstTheNumberService)
{
    // The first number the program's generator will make after seeding.
    RandomSource copy(4711);
    print::SlipDigits first{};
    for (int i = 0; i < 6; ++i)
        first[i] = static_cast<int>(copy.below(10));
    first[6] = 5;
    print::SlipDigits second{};
    for (int i = 0; i < 6; ++i)
        second[i] = static_cast<int>(copy.below(10));
    second[6] = 5;

    QFile won(home.file("gluecks.txt"));
    ASSERT_TRUE(won.open(QIODevice::WriteOnly));
    won.write(print::slipDigitsText(first).toLatin1() + "\n7777777\n");
    won.close();
    test::ServiceProcess service({QStringLiteral("--draws"), home.file("none.dat"),
                                  QStringLiteral("--gluecks"), home.file("gluecks.txt")});
    ASSERT_TRUE(service.running()) << service.errors();
    preset([&](SettingsStore::Key& k) { k.writeString(kNumbersHostValue, service.url()); });

    // The window is played inside "Schein drucken", which prepares it.
    QStringList generated, checks;
    int levelAfter = -1;
    const test::SilentSocket closed(false);
    ASSERT_TRUE(draws::writeDrawFile(home.file("Zahlen08.dat"), {draw(dayCount(2020, 1, 4), 1)}));
    std::unique_ptr<Program> program;
    program = start({}, [&](TForm5& d) {
        d.findChild<QCheckBox*>(QStringLiteral("CheckBox6"))->setCheckState(Qt::Checked);
        auto setDigits = [&](const QString& text) {
            for (int i = 0; i < 7; ++i)
                ui::UpDown::find(&d, QStringLiteral("UpDown%1").arg(3 + i))
                    ->setPosition(text[i].digitValue());
        };
        auto checkButton = [&](const QString& digits, int level) {
            d.slipNumberLevel = level;
            setDigits(digits);
            dialogs.messages.clear();
            d.findChild<QAbstractButton*>(QStringLiteral("SpeedButton3"))->click();
            checks << dialogs.messages.join(QStringLiteral(" | "));
        };
        checkButton("7777777", 1);
        checkButton("7777776", 1);
        checkButton("1237777", 4); // the last four digits

        // The generator draws from the program's random source.
        d.slipNumberLevel = 1;
        d.superzahlDigit = 5;
        tw::randomSource().setSeed(std::uint32_t{4711});
        d.findChild<QAbstractButton*>(QStringLiteral("SpeedButton2"))->click();
        generated << d.slipDigitsText();
        levelAfter = d.slipNumberLevel;

        // A service that does not answer: nothing about the Glücksspirale.
        program->store().openKey(kLottoKey).writeString(kNumbersHostValue, closed.url());
        checkButton("7777777", 1);
        return TForm5::AbortResult;
    });
    click(program->form(), "SpeedButton12");
    const QString history = "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen";
    ASSERT_EQ(checks.size(), 4);
    EXPECT_EQ(checks[0], "Entspricht schon einem Gewinn in der Glücksspirale | " + history);
    EXPECT_EQ(checks[1], "Entspricht noch keinem Gewinn in der Glücksspirale | " + history);
    EXPECT_EQ(checks[2], "Entspricht schon einem Gewinn in der Glücksspirale | " + history);
    EXPECT_EQ(checks[3], history);
    EXPECT_EQ(generated, QStringList{print::slipDigitsText(second)}) << "the first number had won";
    EXPECT_EQ(levelAfter, 1);
}

} // namespace
