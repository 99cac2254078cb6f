#include "draws/statistics_page.h"

#include "draws/service_answer.h"

#include <optional>

namespace tw::draws {

namespace {

// A cursor over the page: every search starts at the cursor and, where the
// layout says so, moves it to the start of what was found.
class PageCursor
{
public:
    explicit PageCursor(const QString& html) : m_html(html) {}

    qsizetype find(const QString& marker, qsizetype from) const
    {
        return m_html.indexOf(marker, from, Qt::CaseSensitive);
    }
    qsizetype find(const QString& marker) const { return find(marker, p); }
    QString between(qsizetype from, qsizetype to) const { return m_html.mid(from, to - from).trimmed(); }

    qsizetype p = 0;

private:
    const QString& m_html;
};

struct Failure
{
    QString text;
};

std::optional<int> readByte(const QString& text)
{
    const auto value = parseWholeNumber(text);
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value & 0xff);
}

// One ball image: the number between "kugeln/" and the next ".".
std::optional<int> readBall(PageCursor& c)
{
    static const QString kBall = QStringLiteral("kugeln/");
    const qsizetype at = c.find(kBall);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + kBall.size();
    const qsizetype dot = c.find(QStringLiteral("."), start);
    if (dot < 0)
        return std::nullopt;
    auto n = readByte(c.between(start, dot));
    c.p = at + 10;
    return n;
}

// Six numbers and the optional Zusatzzahl from "Lottozahlen" on.
QString readNumbers(PageCursor& c, DrawRecord& r)
{
    const qsizetype at = c.find(QStringLiteral("Lottozahlen"));
    if (at < 0)
        return QStringLiteral("Die Seite enthält keine Lottozahlen.");
    c.p = at;
    for (size_t i = 0; i < 6; ++i) {
        auto n = readBall(c);
        if (!n)
            return QStringLiteral("Die %1. Zahl der Seite ist keine Zahl.").arg(i + 1);
        r.numbers[i] = static_cast<std::uint8_t>(*n);
    }
    if (c.find(QStringLiteral("kugeln/")) >= 0) {
        auto z = readBall(c);
        if (!z)
            return QStringLiteral("Die Zusatzzahl der Seite ist keine Zahl.");
        r.zusatzzahl = static_cast<std::uint8_t>(*z);
    }
    return {};
}

QString superzahlFrom(const QString& text, DrawRecord& r)
{
    // An empty bold text is a draw without a Superzahl, not one of 0.
    if (text.isEmpty()) {
        markSuperzahlUnknown(r);
        return {};
    }
    auto s = readByte(text);
    if (!s)
        return QStringLiteral("Die Superzahl \"%1\" ist keine Zahl.").arg(text);
    r.superzahl = static_cast<std::uint8_t>(*s);
    return {};
}

enum class SuperVariant { Single, DrawA, DrawB };

QString readSuperzahl(PageCursor& c, DrawRecord& r, SuperVariant variant)
{
    const qsizetype label = c.find(QStringLiteral("Superzahl"));
    if (label < 0) {
        markSuperzahlUnknown(r);
        return {};
    }
    c.p = label;
    const qsizetype bold = c.find(QStringLiteral("<b>"));
    if (bold < 0)
        return QStringLiteral("Die Superzahl der Seite fehlt.");
    c.p = bold;
    const qsizetype start = bold + 3;
    const qsizetype boldEnd = c.find(QStringLiteral("</b>"), start);
    QString text;
    if (variant == SuperVariant::DrawA && c.find(QStringLiteral("nbsp;")) >= 0) {
        // "<b>5&nbsp;;&nbsp;7</b>": A's digit ends at the "&" of the first blank.
        const qsizetype amp = c.find(QStringLiteral("nbsp;")) - 1;
        text = c.between(start, std::max(start, amp));
    } else if (variant == SuperVariant::DrawB && c.find(QStringLiteral(";&nbsp;")) >= 0) {
        const qsizetype from = c.find(QStringLiteral(";&nbsp;")) + 7;
        const qsizetype to = c.find(QStringLiteral("</b>"), from);
        if (to < 0)
            return QStringLiteral("Die Superzahl der Seite ist nicht abgeschlossen.");
        text = c.between(from, to);
    } else {
        if (boldEnd < 0)
            return QStringLiteral("Die Superzahl der Seite ist nicht abgeschlossen.");
        text = c.between(start, boldEnd);
    }
    if (variant == SuperVariant::DrawA)
        c.p += 10;
    return superzahlFrom(text, r);
}

} // namespace

StatisticsPage parseStatisticsPage(const QString& html)
{
    StatisticsPage page;
    PageCursor c(html);
    const qsizetype draw = c.find(QStringLiteral("Ausspielung"));
    if (draw < 0)
        return page;
    page.hasDraw = true;
    c.p = draw;

    const qsizetype bold = c.find(QStringLiteral("<b>"));
    const qsizetype boldEnd = bold < 0 ? -1 : c.find(QStringLiteral("</b>"), bold + 3);
    if (boldEnd < 0) {
        page.error = QStringLiteral("Die Seite enthält kein Datum der Ausspielung.");
        return page;
    }
    c.p = bold;
    const QString dateText = c.between(bold + 3, boldEnd);
    const auto day = parseShortDate(dateText);
    if (!day || dateText.count(QLatin1Char('.')) != 2) {
        page.error = QStringLiteral("\"%1\" ist kein gültiges Datum.").arg(dateText);
        return page;
    }
    const bool twoDraws = c.find(QStringLiteral("Lottozahlen A")) >= 0;

    DrawRecord first;
    first.date = *day;
    if (QString e = readNumbers(c, first); !e.isEmpty()) {
        page.error = e;
        return page;
    }
    if (QString e = readSuperzahl(c, first, twoDraws ? SuperVariant::DrawA : SuperVariant::Single);
        !e.isEmpty()) {
        page.error = e;
        return page;
    }
    // A page without a seventh ball has no Zusatzzahl; the era rules mark
    // whatever else the page cannot have known.
    page.draws.push_back(withUnknownsMarked(first, false));
    if (!twoDraws)
        return page;

    DrawRecord second;
    second.date = *day;
    const qsizetype b = c.find(QStringLiteral("Lottozahlen B:"), 0);
    if (b < 0) {
        page.error = QStringLiteral("Die Seite enthält keine Lottozahlen B.");
        return page;
    }
    c.p = b;
    if (QString e = readNumbers(c, second); !e.isEmpty()) {
        page.error = e;
        return page;
    }
    if (QString e = readSuperzahl(c, second, SuperVariant::DrawB); !e.isEmpty()) {
        page.error = e;
        return page;
    }
    page.draws.push_back(withUnknownsMarked(second, true));
    return page;
}

} // namespace tw::draws
