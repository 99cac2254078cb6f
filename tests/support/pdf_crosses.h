#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <vector>

namespace tw::test {

// A printed cross: the top-left of the box of one "x" on the page, in points.
struct PdfCross
{
    double x, y;
};

// Every "x" of a printed PDF, read back by pdftotext in its reading order.
inline std::vector<PdfCross> crossesInPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">x</word>"));
    std::vector<PdfCross> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return out;
}

} // namespace tw::test
