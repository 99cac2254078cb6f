#include "print/slip_cost.h"
#include "print/ui/print_settings_dialog.h"
#include "print/ui/slip_page.h"
#include "print/ui/slip_positioning.h"
#include "print/ui/slip_print.h"

#include "core/messages.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/widgets.h"
#include "support/pdf_crosses.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::print;
using namespace tw::print::ui;

namespace {

// Answers every message box and records its text.
struct RecordingDialogs : tw::ui::Dialogs
{
    QStringList texts;
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        texts << text;
        return QMessageBox::Ok;
    }
};

using Mark = test::PdfCross;
using test::crossesInPdf;

// A fixture with the three windows, a PDF printer and a recording of the preview.
struct SlipPrintRig
{
    test::TempHome home;
    PrinterLayer printers;
    TForm8 form8;
    TForm5 form5{&printers, &form8};
    TForm4 form4;
    RecordingDialogs dialogs;
    shell::FormFields fields;
    SlipPrintOptions options;
    SlipPrintServices services;
    bool previewed = false;
    QString pdf;

    SlipPrintRig()
    {
        tw::ui::setDialogs(&dialogs);
        pdf = home.file("slip.pdf");
        printers.setPdfFile(pdf);
        form5.loadPaperNames();
        fields.Home = home.path() + QLatin1Char('/');
        options.today = dayCount(2024, 3, 1); // a Friday
        services.messages = defaultMessageTable();
        services.random = [](std::uint32_t n) { return 3u % n; };
        form4.setPreviewHandler([this](TForm4&, QPrinter&) { previewed = true; });
        form4.setPageFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    }
    ~SlipPrintRig() { tw::ui::setDialogs(nullptr); }

    template <class T> T* child(QObject* root, const char* name)
    {
        auto* w = root->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QCheckBox* box(const char* name) { return child<QCheckBox>(&form5, name); }
    tw::ui::UpDown* upDown(const char* name)
    {
        return tw::ui::UpDown::find(&form5, QString::fromLatin1(name));
    }

    // Runs the operation; `inDialog` plays the user and returns the result.
    SlipPrintOutcome run(std::function<int(TForm5&)> inDialog)
    {
        services.runDialog = std::move(inDialog);
        return runSlipPrint(fields, options, services, form5, form4, form8);
    }
    std::vector<Mark> printPdf()
    {
        EXPECT_TRUE(form4.printTo(printers.printer()));
        return crossesInPdf(pdf);
    }
};

int clickPrint(TForm5& form)
{
    form.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    return form.result();
}

// Positions in page units, the way the printout must show them.
std::vector<PagePoint> toUnits(const std::vector<Mark>& marks, const Mark& origin)
{
    std::vector<PagePoint> out;
    for (const Mark& m : marks)
        out.push_back({qRound((m.x - origin.x) / 0.75), qRound((m.y - origin.y) / 0.75)});
    std::sort(out.begin(), out.end(),
              [](auto a, auto b) { return std::pair(a.top, a.left) < std::pair(b.top, b.left); });
    return out;
}

} // namespace

// The kind choice loads the kind's offsets and the layout of the positioning
// window, and only the self-defined kind may be adjusted.
TEST(PrintSettingsDialog, KindChoice)
{
    SlipPrintRig rig;
    auto* anpassen = rig.child<QPushButton>(&rig.form5, "anpassen");
    const struct
    {
        int kind;
        int layoutBefore;
        int oben, links, layoutAfter;
        bool adjustable;
    } cases[] = {
        {2, 1, 38, 71, 0, false},  {10, 0, 314, 140, 2, false}, {1, 2, 47, 21, 2, false},
        {14, 1, 51, 29, 1, false}, {15, 2, 51, 29, 0, true},    {0, 2, 52, 62, 0, false},
    };
    for (const auto& c : cases) {
        rig.form8.setLayout(c.layoutBefore);
        rig.form5.setKind(c.kind);
        EXPECT_EQ(rig.upDown("UpDown1")->position(), c.oben) << c.kind;
        EXPECT_EQ(rig.upDown("UpDown2")->position(), c.links) << c.kind;
        EXPECT_EQ(rig.form8.layout(), c.layoutAfter) << c.kind;
        EXPECT_EQ(anpassen->isEnabled(), c.adjustable) << c.kind;
    }
}

// Cost in the dialog, "Extra", the hand-over target and the results.
TEST(PrintSettingsDialog, CostTargetAndResults)
{
    SlipPrintRig rig;
    TForm5& d = rig.form5;
    d.setToday([] { return dayCount(2024, 3, 1); });
    d.tipCount = 3;
    d.oneDrawFee = 0.2;
    d.bothDrawsFee = 0.3;
    auto* cost = rig.child<QLabel>(&d, "Label4");
    rig.box("CheckBox1")->click(); // Samstag on
    EXPECT_EQ(cost->text(), "3,80 €");
    rig.box("CheckBox2")->click(); // both days
    EXPECT_EQ(cost->text(), "7,50 €");
    rig.box("CheckBox1")->click();
    rig.box("CheckBox2")->click(); // no day
    EXPECT_EQ(cost->text(), "0,00 €");

    rig.box("CheckBox1")->setChecked(true);
    rig.box("CheckBox3")->setCheckState(Qt::Checked);
    rig.box("CheckBox7")->click(); // Extra
    EXPECT_EQ(cost->text(), "6,95 €");
    EXPECT_FALSE(rig.box("CheckBox1")->isChecked());
    EXPECT_EQ(rig.box("CheckBox3")->checkState(), Qt::Unchecked);
    auto* target = rig.child<tw::ui::RadioGroup>(&d, "RadioGroup2");
    EXPECT_EQ(target->itemIndex(), 1);
    EXPECT_FALSE(target->isEnabled());
    EXPECT_TRUE(rig.box("CheckBox6")->isHidden());
    rig.box("CheckBox7")->click();
    EXPECT_TRUE(target->isEnabled());

    rig.upDown("UpDown3")->setPosition(4);
    rig.upDown("UpDown9")->setPosition(8);
    EXPECT_EQ(d.superzahlDigit, 8);
    rig.child<QPushButton>(&d, "BitBtn2")->click();
    EXPECT_EQ(d.result(), TForm5::PrintResult);
    EXPECT_EQ(d.slipNumber, "4000008");
    rig.child<QPushButton>(&d, "BitBtn1")->click();
    EXPECT_EQ(d.result(), TForm5::AbortResult);
    rig.child<QPushButton>(&d, "InWarenkorb")->click();
    EXPECT_EQ(d.result(), TForm5::HandOverResult);
    EXPECT_EQ(target->itemIndex(), 1);
    rig.child<QPushButton>(&d, "BitBtn3")->click();
    EXPECT_EQ(target->itemIndex(), 2);
    // Escape and the window's close button cancel.
    static_cast<QDialog&>(d).reject();
    EXPECT_EQ(d.result(), TForm5::CancelResult);
    d.show();
    rig.child<QPushButton>(&d, "InWarenkorb")->click();
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.result(), TForm5::CancelResult);
    EXPECT_FALSE(d.isVisible());
    rig.child<QPushButton>(&d, "InWarenkorb")->click();
    d.show();
    d.close();
    EXPECT_EQ(d.result(), TForm5::CancelResult);
}

// Papers of the PDF output: the list, the current paper, the size text.
TEST(PrintSettingsDialog, Papers)
{
    SlipPrintRig rig;
    auto* combo = rig.child<QComboBox>(&rig.form5, "ComboBox1");
    ASSERT_GT(combo->count(), 1);
    rig.form5.setPaperName(QStringLiteral("A5"));
    rig.form5.applyPaperChoice();
    EXPECT_EQ(rig.form5.paperWidthMm, 148);
    EXPECT_EQ(rig.form5.paperLengthMm, 210);
    EXPECT_EQ(rig.child<QLabel>(&rig.form5, "Label6")->text(), "148 x 210 mm");
    rig.form5.loadPaperNames();
    EXPECT_EQ(combo->currentText(), "A5");
    EXPECT_FALSE(PrinterLayer::combinePapers({"A4", "A5"}, {9}, {QSizeF(210, 297)}).ok());
}

// Preparation: days by weekday or the Saturday-only option, fees with
// their fallbacks, tips of rows 1 to 12 only, the cost shown before the
// dialog, the Superzahl digit as seventh digit.
TEST(SlipPrint, PreparesTheDialog)
{
    struct Case
    {
        DayCount today;
        bool onlySaturday;
        bool samstag;
        const char* fee1;
        const char* fee2;
        double ein, zwei;
    };
    const Case cases[] = {
        {dayCount(2024, 3, 3), false, false, "0,20", "0,30", 0.2, 0.3}, // Sunday: Wednesday
        {dayCount(2024, 3, 6), false, false, "x", "0,30", 0.5, 0.3},    // Wednesday
        {dayCount(2024, 3, 7), false, true, "0,20", "", 0.2, 1.0},      // Thursday: Saturday
        {dayCount(2024, 3, 4), true, true, "0,20", "0,30", 0.2, 0.3},   // Monday, Saturdays only
    };
    for (const Case& c : cases) {
        SlipPrintRig rig;
        rig.options.today = c.today;
        rig.options.onlySaturday = c.onlySaturday;
        rig.options.feeOneDraw = QString::fromLatin1(c.fee1);
        rig.options.feeBothDraws = QString::fromLatin1(c.fee2);
        rig.options.autoSlipNumber = true;
        rig.options.superzahlOption = 2;
        rig.services.superzahlOutstanding = [] {
            return std::array<double, 10>{1, 2, 3, 4, 5, 6, 40, 7, 8, 9};
        };
        rig.options.grid.numbers[0] = {1, 2, 3, 4, 5, 6};
        rig.options.grid.numbers[12] = {1, 2, 3, 4, 5, 6}; // not paid for
        rig.fields.SPiel77Ja = 1;
        QString costShown;
        const auto out = rig.run([&](TForm5& d) {
            costShown = d.findChild<QLabel*>("Label4")->text();
            EXPECT_FALSE(d.findChild<QWidget*>("Edit3")->isHidden());
            return TForm5::AbortResult;
        });
        EXPECT_EQ(rig.box("CheckBox1")->isChecked(), c.samstag);
        EXPECT_EQ(rig.box("CheckBox2")->isChecked(), !c.samstag);
        EXPECT_DOUBLE_EQ(out.oneDrawFee, c.ein);
        EXPECT_DOUBLE_EQ(out.bothDrawsFee, c.zwei);
        EXPECT_EQ(rig.form5.tipCount, 1);
        EXPECT_EQ(costShown, formatEuro(1.2 + 2.5 + c.ein));
        EXPECT_EQ(rig.form5.superzahlDigit, 6);
        EXPECT_EQ(rig.upDown("UpDown9")->position(), 6);
        EXPECT_FALSE(rig.previewed);
    }
}

// The printed PDF: crosses land where the geometry puts them, for the three
// layouts, with skipped rows, one cross for both days and none for grey games.
TEST(SlipPrint, CrossesLandOnThePrintedPage)
{
    struct Case
    {
        const char* what;
        int kind;
        int layout; // of the positioning window before the print
        std::vector<int> rows;
        bool bothDays;
        Qt::CheckState games;
    };
    const Case cases[] = {
        {"kind 0, rows 1 2 3", 0, 0, {0, 1, 2}, false, Qt::Checked},
        {"kind 0, gaps and rows 13/14", 0, 0, {1, 3, 12, 13}, true, Qt::PartiallyChecked},
        {"kind 1 on one line per tip", 1, 1, {0, 2}, false, Qt::Unchecked},
        {"kind 10 turned blocks", 10, 0, {0, 1, 2, 3}, true, Qt::Checked},
    };
    for (const Case& c : cases) {
        SlipPrintRig rig;
        rig.fields.neuerSchein = c.kind;
        rig.fields.TippTop = builtInSlipKind(c.kind).oben;
        rig.fields.TippLeft = builtInSlipKind(c.kind).links;
        rig.form8.setLayout(c.layout);
        for (int r : c.rows)
            rig.options.grid.numbers[r] = {1, 9, 17, 33, 41, 49};
        const auto out = rig.run([&](TForm5& d) {
            d.findChild<QCheckBox*>("CheckBox1")->setChecked(true);
            d.findChild<QCheckBox*>("CheckBox2")->setChecked(c.bothDays);
            for (const char* g : {"CheckBox3", "CheckBox4", "CheckBox6"})
                d.findChild<QCheckBox*>(g)->setCheckState(c.games);
            return clickPrint(d);
        });
        ASSERT_TRUE(out.error.isEmpty()) << out.error;
        ASSERT_TRUE(rig.previewed) << c.what;

        // What the geometry says, relative to the first mark.
        std::vector<PagePoint> expected;
        for (const PrintedMark& m : printedMarks(rig.form4.page()))
            expected.push_back(m.at);
        const auto pdfMarks = rig.printPdf();
        ASSERT_EQ(pdfMarks.size(), expected.size()) << c.what;
        ASSERT_FALSE(expected.empty());
        std::sort(expected.begin(), expected.end(),
                  [](auto a, auto b) { return std::pair(a.top, a.left) < std::pair(b.top, b.left); });
        const PagePoint first = expected.front();
        std::vector<PagePoint> relative;
        for (PagePoint p : expected)
            relative.push_back({p.left - first.left, p.top - first.top});
        const auto smallest = *std::min_element(pdfMarks.begin(), pdfMarks.end(), [](auto a, auto b) {
            return std::pair(a.y, a.x) < std::pair(b.y, b.x);
        });
        EXPECT_EQ(toUnits(pdfMarks, smallest), relative) << c.what;
        // The page itself is placed from the paper's corner: the first mark's
        // box starts within the label's height below its top.
        EXPECT_NEAR(smallest.x, first.left * 0.75, 1.5) << c.what;
        EXPECT_GE(smallest.y, first.top * 0.75 - 1.0) << c.what;
        EXPECT_LE(smallest.y, (first.top + kLabelHeight) * 0.75) << c.what;
    }
}

// After "Drucken": the kept settings, the main window's fields and the
// slip-number caption; kind 13 leaves the positioning window alone.
TEST(SlipPrint, KeepsSettingsAndFields)
{
    SlipPrintRig rig;
    SettingsStore store(rig.home.file("settings.reg"));
    rig.services.store = &store;
    rig.fields.neuerSchein = 13;
    rig.fields.TippTop = 50;
    rig.fields.TippLeft = 110;
    rig.options.autoSlipNumber = true; // the random digit 3 becomes the seventh digit
    rig.options.grid.numbers[0] = {1, 2, 3, 4, 5, 6};
    const PositioningValues before = rig.form8.values();
    const auto out = rig.run([&](TForm5& d) {
        tw::ui::UpDown::find(&d, "UpDown3")->setPosition(1);
        d.findChild<QCheckBox*>("CheckBox3")->setCheckState(Qt::Checked);
        return clickPrint(d);
    });
    EXPECT_EQ(rig.fields.LosNr, "1000003");
    EXPECT_EQ(out.losNrCaption, "Schein Nr : 1000003");
    EXPECT_EQ(rig.fields.SPiel77Ja, 1);
    EXPECT_EQ(rig.fields.TippTop, 50);
    EXPECT_EQ(rig.fields.TippLeft, 110);
    EXPECT_EQ(rig.form8.values(), before);
    SettingsStore reread(rig.home.file("settings.reg"));
    ASSERT_TRUE(reread.load().ok());
    const auto& key = reread.openKey(kLottoKey);
    EXPECT_EQ(key.readString("Losnummer"), "1000003");
    EXPECT_TRUE(key.readBool("Spiel77Ja"));
    EXPECT_EQ(key.readInteger("Drucker"), rig.printers.currentPrinterIndex());
    EXPECT_FALSE(key.readString("Drucker_Papier").isEmpty());

    // A custom-kind value that is no number stops the print with the
    // parser's message and opens no preview.
    SlipPrintRig bad;
    bad.fields.neuerSchein = kCustomSlipKind;
    bad.form8.edit(3)->setText("drei");
    bad.options.grid.numbers[0] = {1, 2, 3, 4, 5, 6};
    const auto failed = bad.run(clickPrint);
    EXPECT_EQ(failed.error, notAnIntegerMessage("drei"));
    EXPECT_FALSE(bad.previewed);
    EXPECT_EQ(bad.dialogs.texts, QStringList{notAnIntegerMessage("drei")});
}
