#include "draws/archive_merge.h"

#include "core/program_texts.h"

#include <QHash>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace tw::draws {

namespace {

QString numbersText(const std::array<std::uint8_t, 6>& numbers)
{
    QStringList parts;
    for (auto n : numbers)
        parts << QString::number(n);
    return parts.join(u' ');
}

template <size_t N> QString digitsText(const std::array<std::uint8_t, N>& digits)
{
    QString text;
    for (auto d : digits)
        text += d <= 9 ? QChar(u'0' + d) : QChar(u'?');
    return text;
}

bool sameSet(std::array<std::uint8_t, 6> a, std::array<std::uint8_t, 6> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

class Merger
{
public:
    explicit Merger(std::vector<MergeDisagreement>& out) : m_out(out) {}

    void disagree(DayCount day, QString field, QString ours, QString theirs)
    {
        m_out.push_back({day, std::move(field), std::move(ours), std::move(theirs)});
    }

    // Fills what `record` lacks from `draw`; returns true when a byte changed.
    bool complete(std::vector<DrawRecord>& records, int index, const ArchiveDraw& draw)
    {
        DrawRecord& r = records[static_cast<size_t>(index)];
        const DrawRecord before = r;
        const DayCount day = draw.day;
        if (!sameSet(r.numbers, draw.numbers)) {
            disagree(day, uiText("archive.field_numbers"), numbersText(r.numbers), numbersText(draw.numbers));
            return false;
        }
        if (r.numbers != draw.numbers) {
            // Stored ascending, the file does not know the drawing order.
            if (std::is_sorted(r.numbers.begin(), r.numbers.end()))
                r.numbers = draw.numbers;
            else
                disagree(day, uiText("archive.field_order"), numbersText(r.numbers),
                         numbersText(draw.numbers));
        }
        if (draw.zusatzzahl) {
            const auto ours = knownZusatzzahl(r);
            if (!ours)
                r.zusatzzahl = static_cast<std::uint8_t>(*draw.zusatzzahl);
            else if (*ours != *draw.zusatzzahl)
                disagree(day, uiText("archive.field_zusatzzahl"), QString::number(*ours),
                         QString::number(*draw.zusatzzahl));
        }
        const bool second = isSecondDrawOfDate(records, index);
        if (draw.superzahl && superzahlExisted(day, second)) {
            const auto ours = knownSuperzahl(r, second);
            if (!ours)
                r.superzahl = static_cast<std::uint8_t>(*draw.superzahl);
            else if (*ours != *draw.superzahl)
                disagree(day, uiText("archive.field_superzahl"), QString::number(*ours),
                         QString::number(*draw.superzahl));
        }
        if (draw.spiel77) {
            if (!spiel77Known(r))
                r.spiel77 = *draw.spiel77;
            else if (r.spiel77 != *draw.spiel77)
                disagree(day, uiText("archive.field_spiel77"), digitsText(r.spiel77),
                         digitsText(*draw.spiel77));
        }
        if (draw.super6) {
            if (!super6Known(r))
                r.super6 = *draw.super6;
            else if (r.super6 != *draw.super6)
                disagree(day, uiText("archive.field_super6"), digitsText(r.super6), digitsText(*draw.super6));
        }
        return !(r == before);
    }

    void comparePayouts(const DrawPayouts& ours, const DrawPayouts& theirs)
    {
        if (ours.stakeCents != theirs.stakeCents)
            disagree(ours.day, uiText("archive.field_stake"), formatCents(ours.stakeCents),
                     formatCents(theirs.stakeCents));
        for (int k = 1; k <= kPrizeClasses; ++k)
            if (!(ours.ofClass(k) == theirs.ofClass(k)))
                disagree(ours.day, uiText("payouts.class_short").arg(k), classPayoutText(ours.ofClass(k)),
                         classPayoutText(theirs.ofClass(k)));
    }

private:
    std::vector<MergeDisagreement>& m_out;
};

} // namespace

DrawRecord recordFromArchive(const ArchiveDraw& draw)
{
    DrawRecord r;
    r.date = static_cast<double>(draw.day);
    r.numbers = draw.numbers;
    // None in this era or not known: the mark, as the bundled history stores it.
    if (draw.zusatzzahl && hasZusatzzahl(draw.day))
        r.zusatzzahl = static_cast<std::uint8_t>(*draw.zusatzzahl);
    else
        markZusatzzahlUnknown(r);
    if (draw.superzahl && superzahlExisted(draw.day, false))
        r.superzahl = static_cast<std::uint8_t>(*draw.superzahl);
    else
        markSuperzahlUnknown(r);
    if (draw.spiel77)
        r.spiel77 = *draw.spiel77;
    else
        markSpiel77Unknown(r);
    if (draw.super6)
        r.super6 = *draw.super6;
    else
        markSuper6Unknown(r);
    return r;
}

ArchiveMerge mergeArchiveDraws(const std::vector<DrawRecord>& file, const ArchiveExport& archive)
{
    ArchiveMerge out;
    Merger merger(out.disagreements);
    std::vector<DrawRecord> records = file;

    QHash<DayCount, std::vector<int>> byDay;
    for (int i = 0; i < static_cast<int>(records.size()); ++i)
        byDay[records[static_cast<size_t>(i)].day()].push_back(i);

    std::vector<DrawRecord> additions;
    for (const ArchiveDraw& draw : archive.draws) {
        const auto found = byDay.constFind(draw.day);
        if (found == byDay.constEnd()) {
            additions.push_back(recordFromArchive(draw));
        } else {
            // Of two draws of one date the archive's is the one with its numbers.
            int target = found->front();
            for (int i : *found)
                if (sameSet(records[static_cast<size_t>(i)].numbers, draw.numbers)) {
                    target = i;
                    break;
                }
            if (merger.complete(records, target, draw))
                ++out.completed;
        }
    }
    out.added = static_cast<int>(additions.size());
    out.drawsChanged = out.added > 0 || out.completed > 0;

    if (additions.empty()) {
        out.records = std::move(records);
        return out;
    }
    // Every new date goes in front of the first stored record dated later;
    // stored records keep their order among themselves.
    out.records.reserve(records.size() + additions.size());
    size_t next = 0;
    for (const DrawRecord& r : records) {
        while (next < additions.size() && additions[next].day() < r.day())
            out.records.push_back(additions[next++]);
        out.records.push_back(r);
    }
    while (next < additions.size())
        out.records.push_back(additions[next++]);
    return out;
}

PayoutMerge mergeArchivePayouts(const ArchiveExport& archive, const PayoutTable& storedPayouts)
{
    PayoutMerge out;
    Merger merger(out.disagreements);
    for (const ArchiveDraw& draw : archive.draws) {
        if (!draw.payouts)
            continue;
        const DrawPayouts* stored = storedPayouts.find(draw.day);
        if (!stored)
            out.newPayouts.push_back(*draw.payouts);
        else if (!(*stored == *draw.payouts))
            merger.comparePayouts(*stored, *draw.payouts);
    }
    return out;
}

QString mergeSummary(int added, int completed, int disagreements)
{
    return uiText("archive.summary").arg(added).arg(completed).arg(disagreements);
}

QString disagreementLine(const MergeDisagreement& d)
{
    return uiText("archive.disagreement").arg(formatShortDate(d.day), d.field, d.ours, d.theirs);
}

QString formatCents(std::int64_t cents)
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    const QString euros = german.toString(static_cast<qlonglong>(cents / 100));
    return QStringLiteral("%1,%2 €").arg(euros).arg(static_cast<int>(cents % 100), 2, 10, QLatin1Char('0'));
}

QString classPayoutText(const ClassPayout& payout)
{
    switch (payout.outcome) {
    case ClassOutcome::Winners:
        return QStringLiteral("%1 × %2").arg(
            QLocale(QLocale::German, QLocale::Germany).toString(static_cast<qlonglong>(payout.winners)),
            formatCents(payout.payoutCents));
    case ClassOutcome::NoWinner:
        return QStringLiteral("Jackpot ") + formatCents(payout.payoutCents);
    case ClassOutcome::NotPaid:
        break;
    }
    return QStringLiteral("--");
}

} // namespace tw::draws
