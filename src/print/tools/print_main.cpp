// tippwerk-print: a tip file printed onto a slip page as a PDF, with the
// geometry and the page renderer of "Schein drucken", without the windows.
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

#include <cstdio>
#include <optional>

using namespace tw;
using namespace tw::print;

namespace {

const char kUsage[] = "Usage: tippwerk-print --tips FILE --kind K --pdf OUT [OPTIONS]\n"
                      "\n"
                      "Prints the tips of a tip file (.hlt, any layout the program loads) as\n"
                      "crosses onto the page of slip kind K (0..15) and writes it as a PDF.\n"
                      "\n"
                      "Options:\n"
                      "  --oben N, --links N      slip offsets in 1/96 inch (default: the kind's;\n"
                      "                           39 and 47 for kind 15)\n"
                      "  --days sa|mi|sami|none   draw days (default: sa)\n"
                      "  --spiel77 yes|no|grey    Spiel 77 box (default: no); likewise --super6 and\n"
                      "  --super6 yes|no|grey     --glueck\n"
                      "  --glueck yes|no|grey\n"
                      "  --layout 0|1|2           basic layout for the kinds that keep it (1, 14)\n"
                      "                           and kind 15 (default: 0)\n"
                      "  --picture [DIR]          print the slip picture as well, from DIR\n"
                      "                           (default: the program's asset folder)\n"
                      "  --help                   show this text\n";

int fail(const QString& message, int code = 1)
{
    QTextStream(stderr) << "tippwerk-print: " << message << Qt::endl;
    return code;
}

std::optional<GameState> gameState(const QString& text)
{
    if (text == QLatin1String("yes"))
        return GameState::Checked;
    if (text == QLatin1String("no"))
        return GameState::Unchecked;
    if (text == QLatin1String("grey"))
        return GameState::Grey;
    return std::nullopt;
}

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.contains(QStringLiteral("--help"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }

    QString tips, pdf, pictureDir;
    std::optional<int> kind, oben, links;
    int layout = 0;
    bool picture = false;
    SlipPrintInput in;
    in.samstag = true;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--"));
        auto value = [&]() -> QString { return hasValue ? args[++i] : QString(); };
        if (a == QLatin1String("--tips")) {
            tips = value();
        } else if (a == QLatin1String("--pdf")) {
            pdf = value();
        } else if (a == QLatin1String("--kind")) {
            kind = wholeNumber(value());
            if (!kind || *kind < 0 || *kind >= kSlipKindCount)
                return fail(QStringLiteral("--kind takes 0..15"), 2);
        } else if (a == QLatin1String("--oben") || a == QLatin1String("--links")) {
            const auto n = wholeNumber(value());
            if (!n)
                return fail(a + QStringLiteral(" takes a whole number"), 2);
            (a == QLatin1String("--oben") ? oben : links) = n;
        } else if (a == QLatin1String("--layout")) {
            const auto n = wholeNumber(value());
            if (!n || *n < 0 || *n > 2)
                return fail(QStringLiteral("--layout takes 0, 1 or 2"), 2);
            layout = *n;
        } else if (a == QLatin1String("--days")) {
            const QString d = value();
            if (d != QLatin1String("sa") && d != QLatin1String("mi") && d != QLatin1String("sami") &&
                d != QLatin1String("none"))
                return fail(QStringLiteral("--days takes sa, mi, sami or none"), 2);
            in.samstag = d == QLatin1String("sa") || d == QLatin1String("sami");
            in.mittwoch = d == QLatin1String("mi") || d == QLatin1String("sami");
        } else if (a == QLatin1String("--spiel77") || a == QLatin1String("--super6") ||
                   a == QLatin1String("--glueck")) {
            const auto state = gameState(value());
            if (!state)
                return fail(a + QStringLiteral(" takes yes, no or grey"), 2);
            (a == QLatin1String("--spiel77")  ? in.spiel77
             : a == QLatin1String("--super6") ? in.super6
                                              : in.glueck) = *state;
        } else if (a == QLatin1String("--picture")) {
            picture = true;
            pictureDir = value();
        } else {
            return fail(QStringLiteral("unknown argument %1\n\n").arg(a) + QString::fromLatin1(kUsage), 2);
        }
    }
    if (tips.isEmpty() || pdf.isEmpty() || !kind)
        return fail(QStringLiteral("--tips, --kind and --pdf are needed\n\n") + QString::fromLatin1(kUsage),
                    2);

    const auto lines = exchange::readTipFileLines(tips);
    if (!lines)
        return fail(lines.error().message);
    in.grid = exchange::applyTipFile(TipGrid{}, *lines).grid;
    in.kind = *kind;
    const bool custom = in.kind == kCustomSlipKind;
    in.oben = oben.value_or(custom ? 39 : builtInSlipKind(in.kind).oben);
    in.links = links.value_or(custom ? 47 : builtInSlipKind(in.kind).links);
    in.showPicture = picture;

    PositioningValues positioning = PositioningValues::defaults();
    positioning.layout = layout;
    if (!custom)
        if (const auto own = builtInSlipKind(in.kind).layout)
            positioning.layout = static_cast<int>(*own);
    ui::TForm4 page;
    if (const Status laid = layoutSlip(in, positioning, page.page()); !laid)
        return fail(laid.error().message);
    if (picture) {
        const QString dir =
            pictureDir.isEmpty() ? assetDir(QCoreApplication::applicationDirPath()) : pictureDir;
        QString name = page.page().pictureName;
        if (custom && ui::findFileIgnoringCase(dir, name).isEmpty())
            name = slipPictureName(0, {});
        page.loadPicture(dir, name);
        if (page.picture().isNull())
            QTextStream(stderr) << "tippwerk-print: no slip picture " << name << " in " << dir << Qt::endl;
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!page.printTo(printer))
        return fail(QStringLiteral("cannot write %1").arg(pdf));
    QTextStream(stdout) << printedMarks(page.page()).size() << " crosses, "
                        << QFileInfo(pdf).absoluteFilePath() << Qt::endl;
    return 0;
}
