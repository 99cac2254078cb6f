// Statistics pages of single draws as the rebuild of the draw file reads them.
#include "fuzz_support.h"

#include "draws/statistics_page.h"

using namespace tw;
using namespace tw::draws;

namespace {

// The page the service lays out for the draw: read back, it must give the
// same numbers.
QString pageFor(const DrawRecord& r)
{
    QString html =
        QStringLiteral("<table><tr><td>Ausspielung Nr. 1 vom <b>%1</b></td></tr><tr><td>Lottozahlen</td>")
            .arg(formatShortDate(r.day()));
    for (auto n : r.numbers)
        html += QStringLiteral("<td><img src=\"../bilder/kugeln/%1.png\"></td>").arg(n);
    html += QStringLiteral("<td><img src=\"../bilder/kugeln/%1.png\"></td>").arg(r.zusatzzahl);
    html += QStringLiteral("</tr><tr><td>Superzahl</td><td><b>%1</b></td></tr></table>").arg(r.superzahl);
    return html;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString html = QString::fromUtf8(fuzz::bytesOf(data, size));
    const StatisticsPage page = parseStatisticsPage(html);
    if (!page.hasDraw) {
        fuzz::check(page.draws.empty() && page.error.isEmpty(),
                    "a page without a draw is the end, no failure");
        return 0;
    }
    fuzz::check(page.draws.size() <= 2, "a page holds one or two draws");
    if (page.error.isEmpty())
        fuzz::check(!page.draws.empty(), "a page read without error holds a draw");
    if (!html.contains(QStringLiteral("Lottozahlen A")))
        fuzz::check(page.draws.size() <= 1, "a second draw needs \"Lottozahlen A\"");
    for (const DrawRecord& r : page.draws) {
        fuzz::check(r.date == page.draws.front().date, "both draws of a page share its date");
        fuzz::check(!spiel77Known(r) && !super6Known(r), "Spiel 77 and Super 6 are not on the page");
    }
    if (!page.draws.empty() &&
        parseShortDate(formatShortDate(page.draws.front().day())) == page.draws.front().day()) {
        DrawRecord first = page.draws.front();
        const StatisticsPage again = parseStatisticsPage(pageFor(first));
        fuzz::check(again.error.isEmpty() && again.draws.size() == 1 && again.draws.front() == first,
                    "the page of a draw reads back as the draw", pageFor(first));
    }
    return 0;
}
