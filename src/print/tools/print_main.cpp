// tippwerk-print: a tip file printed onto a slip page as a PDF, with the
// geometry and the page renderer of "Schein drucken", without the windows.
#include "core/command_line.h"
#include "core/home.h"
#include "exchange/tip_file.h"
#include "print/slip_kind.h"
#include "print/slip_layout.h"
#include "print/ui/slip_page.h"

#include <QApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QTextStream>

using namespace tw;
using namespace tw::print;

namespace {

GameState gameState(GameChoice choice)
{
    switch (choice) {
    case GameChoice::Yes:
        return GameState::Checked;
    case GameChoice::Grey:
        return GameState::Grey;
    case GameChoice::No:
        break;
    }
    return GameState::Unchecked;
}

CommandLine printCommandLine()
{
    CommandLine line(QStringLiteral("tippwerk-print --tips FILE --kind K --pdf OUT [options]"),
                     QStringLiteral("Prints the tips of a tip file (.hlt, any layout the program loads) as "
                                    "crosses onto the page of slip kind K as \"Schein drucken\" does, and "
                                    "writes the page as a PDF. tippwerk-cli print runs this program."));
    line.add(
        {options::tips(),
         QCommandLineOption(QStringLiteral("kind"),
                            QStringLiteral("slip kind, 0 to 15 (15: \"Selbst definierte Positionierung\")"),
                            QStringLiteral("K")),
         QCommandLineOption(QStringLiteral("pdf"), QStringLiteral("the PDF written"), QStringLiteral("OUT")),
         QCommandLineOption(QStringLiteral("oben"),
                            QStringLiteral("offset from the top in 1/96 inch, 0 to 500 (default: the "
                                           "kind's; 39 for kind 15)"),
                            QStringLiteral("N")),
         QCommandLineOption(QStringLiteral("links"),
                            QStringLiteral("offset from the left in 1/96 inch, 0 to 200 (default: the "
                                           "kind's; 47 for kind 15)"),
                            QStringLiteral("N")),
         options::days(), options::spiel77(), options::super6(), options::glueck(),
         QCommandLineOption(QStringLiteral("layout"),
                            QStringLiteral("basic layout, 0 to 2, for the kinds that keep it (1, 14) and "
                                           "kind 15 (default: 0)"),
                            QStringLiteral("L"), QStringLiteral("0")),
         QCommandLineOption(QStringLiteral("picture"),
                            QStringLiteral("print the kind's slip picture as well (default: crosses only)")),
         QCommandLineOption(QStringLiteral("pictures"),
                            QStringLiteral("folder of the slip pictures (default: the program's asset "
                                           "folder)"),
                            QStringLiteral("DIR")),
         options::unreadDrawFile(QStringLiteral("printing reads no draw file"))});
    return line;
}

// The slip picture of the page's kind from `dir`; a custom kind without a
// picture of its own shows the first kind's. A missing picture is told and
// the crosses print all the same.
void loadSlipPicture(ui::TForm4& page, const QString& dir, bool custom, QTextStream& err)
{
    QString name = page.page().pictureName;
    if (custom && ui::findFileIgnoringCase(dir, name).isEmpty())
        name = slipPictureName(0, {});
    page.loadPicture(dir, name);
    if (page.picture().isNull())
        err << "tippwerk-print: no slip picture " << name << " in " << dir << Qt::endl;
}

// One A4 page in portrait, the slip placed from the paper's edge.
bool printPdf(const ui::TForm4& page, const QString& pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    return page.printTo(printer);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Printing reads no draw file: --file is taken as every command takes it.
    const CommandContext context{out, err, QString(), {}, 0, QStringLiteral("tippwerk-print")};
    CommandLine line = printCommandLine();
    if (const auto exit = parseCommand(line, app.arguments().mid(1), context))
        return *exit;

    const auto tips = line.required(QStringLiteral("tips"));
    const auto pdf = line.required(QStringLiteral("pdf"));
    const auto kind = line.optionalNumber(QStringLiteral("kind"), 0, kSlipKindCount - 1);
    const auto oben = line.optionalNumber(QStringLiteral("oben"), 0, 500);
    const auto links = line.optionalNumber(QStringLiteral("links"), 0, 200);
    const auto layout = line.number(QStringLiteral("layout"), 0, 2);
    const auto days = dayChoice(line);
    const auto games = gameChoices(line);
    for (const Error* e : {tips ? nullptr : &tips.error(), pdf ? nullptr : &pdf.error(),
                           kind ? nullptr : &kind.error(), oben ? nullptr : &oben.error(),
                           links ? nullptr : &links.error(), layout ? nullptr : &layout.error(),
                           days ? nullptr : &days.error(), games ? nullptr : &games.error()})
        if (e)
            return context.fail(e->message, 2);
    if (!*kind)
        return context.fail(QStringLiteral("--kind is needed (see --help)"), 2);

    SlipPrintInput in;
    in.samstag = days->samstag;
    in.mittwoch = days->mittwoch;
    in.spiel77 = gameState(games->spiel77);
    in.super6 = gameState(games->super6);
    in.glueck = gameState(games->glueck);
    const bool picture = line.isSet(QStringLiteral("picture"));
    const QString pictureDir = line.value(QStringLiteral("pictures"));

    const auto lines = exchange::readTipFileLines(*tips);
    if (!lines)
        return context.fail(lines.error().message);
    in.grid = exchange::applyTipFile(TipGrid{}, *lines).grid;
    in.kind = **kind;
    const bool custom = in.kind == kCustomSlipKind;
    in.oben = oben->value_or(custom ? 39 : builtInSlipKind(in.kind).oben);
    in.links = links->value_or(custom ? 47 : builtInSlipKind(in.kind).links);
    in.showPicture = picture;

    PositioningValues positioning = PositioningValues::defaults();
    positioning.layout = *layout;
    if (!custom)
        if (const auto own = builtInSlipKind(in.kind).layout)
            positioning.layout = static_cast<int>(*own);
    ui::TForm4 page;
    if (const Status laid = layoutSlip(in, positioning, page.page()); !laid)
        return context.fail(laid.error().message);
    if (picture)
        loadSlipPicture(page,
                        pictureDir.isEmpty() ? assetDir(QCoreApplication::applicationDirPath()) : pictureDir,
                        custom, err);
    if (!printPdf(page, *pdf))
        return context.fail(QStringLiteral("cannot write %1").arg(*pdf));
    out << printedMarks(page.page()).size() << " crosses, " << QFileInfo(*pdf).absoluteFilePath() << Qt::endl;
    return 0;
}
