#include "tools/manual/manual_book.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace tw::manual {

namespace {

const QColor kHeadingColour(0x1f, 0x3a, 0x68);
const QColor kQuietColour(0x66, 0x66, 0x66);
const QString kBodyFont = QStringLiteral("DejaVu Sans");
// A screenshot this wide (in screen pixels) fills the width of the text.
constexpr double kFullWidthPixels = 900.0;

double mm(double millimetres, double dpi)
{
    return millimetres / 25.4 * dpi;
}

} // namespace

ManualBook::ManualBook() = default;
ManualBook::~ManualBook() = default;

void ManualBook::setTitle(const QString& title, const QString& subtitle)
{
    m_title = title;
    m_subtitle = subtitle;
}

QString ManualBook::load(const QString& markdown, const QString& imageDir)
{
    m_body = std::make_unique<QTextDocument>();
    m_body->setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);

    // Every picture the text names must exist: a manual with a hole where a
    // screenshot should be is a broken build, not a warning.
    QStringList missing;
    for (QTextBlock b = m_body->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat cf = it.fragment().charFormat();
            if (!cf.isImageFormat())
                continue;
            const QString name = cf.toImageFormat().name();
            const QImage image(QDir(imageDir).filePath(name));
            if (image.isNull()) {
                missing << name;
                continue;
            }
            m_body->addResource(QTextDocument::ImageResource, QUrl(name), image);
        }
    }
    if (!missing.isEmpty())
        return QStringLiteral("pictures not found in %1: %2")
            .arg(imageDir, missing.join(QStringLiteral(", ")));
    if (m_body->isEmpty())
        return QStringLiteral("the manual has no text");
    return {};
}

void ManualBook::layOut(QPagedPaintDevice& device)
{
    m_dpi = device.logicalDpiY();
    m_margins = QMarginsF(mm(22, m_dpi), mm(22, m_dpi), mm(22, m_dpi), mm(24, m_dpi));
    const QSizeF full(device.width(), device.height());
    m_pageSize = QSizeF(full.width() - m_margins.left() - m_margins.right(),
                        full.height() - m_margins.top() - m_margins.bottom());

    QTextDocument& doc = *m_body;
    doc.documentLayout()->setPaintDevice(&device);
    doc.setDefaultFont(QFont(kBodyFont, 10));
    doc.setDocumentMargin(0);
    doc.setPageSize(m_pageSize);

    QTextCursor cursor(&doc);
    bool first = true;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat bf = b.blockFormat();
        const int level = bf.headingLevel();
        if (level > 0) {
            if (level == 1 && !first)
                bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            bf.setTopMargin(level == 1 ? mm(2, m_dpi) : mm(5, m_dpi));
            bf.setBottomMargin(mm(2.5, m_dpi));
            cursor.setPosition(b.position());
            cursor.setBlockFormat(bf);
            cursor.setPosition(b.position());
            cursor.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
            QTextCharFormat cf;
            cf.setForeground(kHeadingColour);
            cf.setFontWeight(QFont::Bold);
            cursor.mergeCharFormat(cf);
        } else if (bf.nonBreakableLines()) {
            // Code blocks: commands a reader types.
            bf.setBackground(QColor(0xf2, 0xf2, 0xf2));
            bf.setLeftMargin(mm(3, m_dpi));
            cursor.setPosition(b.position());
            cursor.setBlockFormat(bf);
        } else {
            bf.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
            if (bf.bottomMargin() < mm(1.5, m_dpi) && !b.textList())
                bf.setBottomMargin(mm(1.5, m_dpi));
            cursor.setPosition(b.position());
            cursor.setBlockFormat(bf);
        }
        first = false;

        // Pictures: scaled from screen pixels to the page, centred alone on
        // their line.
        bool picture = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.charFormat().isImageFormat())
                continue;
            QTextImageFormat img = frag.charFormat().toImageFormat();
            const QImage image = doc.resource(QTextDocument::ImageResource, QUrl(img.name())).value<QImage>();
            if (image.isNull())
                continue;
            double w = std::min(m_pageSize.width(), image.width() * m_pageSize.width() / kFullWidthPixels);
            double h = w * image.height() / image.width();
            const double maxH = m_pageSize.height() * 0.62;
            if (h > maxH) {
                w *= maxH / h;
                h = maxH;
            }
            // The layout scales picture sizes from screen (96 dpi) to the device.
            img.setWidth(w * 96.0 / m_dpi);
            img.setHeight(h * 96.0 / m_dpi);
            cursor.setPosition(frag.position());
            cursor.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(img);
            picture = true;
        }
        if (picture) {
            QTextBlockFormat pf = b.blockFormat();
            pf.setAlignment(Qt::AlignHCenter);
            pf.setTopMargin(mm(2, m_dpi));
            pf.setBottomMargin(mm(1, m_dpi));
            pf.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
            cursor.setPosition(b.position());
            cursor.setBlockFormat(pf);
        }
    }

    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat tf = table->format();
        tf.setBorder(0.6 * m_dpi / 96.0);
        tf.setBorderBrush(QColor(0xb0, 0xb0, 0xb0));
        tf.setBorderCollapse(true);
        tf.setCellPadding(mm(1.2, m_dpi));
        tf.setCellSpacing(0);
        tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        tf.setTopMargin(mm(1.5, m_dpi));
        tf.setBottomMargin(mm(3, m_dpi));
        table->setFormat(tf);
        for (int c = 0; c < table->columns(); ++c) {
            QTextTableCell cell = table->cellAt(0, c);
            QTextCharFormat head = cell.format();
            head.setBackground(QColor(0xe4, 0xea, 0xf3));
            cell.setFormat(head);
        }
    }

    // Chapter and section titles with the body page they start on.
    m_headings.clear();
    m_headingBodyPage.clear();
    auto* layout = doc.documentLayout();
    const int bodyPages = doc.pageCount();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level < 1 || level > 2)
            continue;
        const QRectF r = layout->blockBoundingRect(b);
        // The top of a block is its top margin; its text starts below it.
        const int page = std::clamp(
            static_cast<int>(std::floor((r.top() + r.height() / 2) / m_pageSize.height())), 0, bodyPages - 1);
        m_headings.push_back({level, b.text().trimmed(), 0});
        m_headingBodyPage.push_back(page);
    }

    // The contents' own length decides where the chapters start; it is
    // settled once the page numbers no longer move it.
    m_contentsPages = 1;
    for (int round = 0; round < 4; ++round) {
        buildContents(2 + m_contentsPages);
        m_contents->documentLayout()->setPaintDevice(&device);
        const int pages = m_contents->pageCount();
        if (pages == m_contentsPages)
            break;
        m_contentsPages = pages;
    }
    m_pageCount = 1 + m_contentsPages + bodyPages;
}

void ManualBook::buildContents(int firstContentPage)
{
    for (size_t i = 0; i < m_headings.size(); ++i)
        m_headings[i].page = firstContentPage + m_headingBodyPage[i];

    m_contents = std::make_unique<QTextDocument>();
    m_contents->documentLayout()->setPaintDevice(m_body->documentLayout()->paintDevice());
    m_contents->setDefaultFont(QFont(kBodyFont, 10));
    m_contents->setDocumentMargin(0);
    m_contents->setPageSize(m_pageSize);

    QTextCursor c(m_contents.get());
    QTextBlockFormat titleBlock;
    titleBlock.setBottomMargin(mm(6, m_dpi));
    QTextCharFormat titleChars;
    titleChars.setFont(QFont(kBodyFont, 20, QFont::Bold));
    titleChars.setForeground(kHeadingColour);
    c.setBlockFormat(titleBlock);
    c.insertText(QStringLiteral("Inhalt"), titleChars);

    for (const Heading& h : m_headings) {
        QTextBlockFormat bf;
        const double indent = h.level == 1 ? 0 : mm(7, m_dpi);
        // Tab stops count from the block's left edge, in screen units.
        bf.setTabPositions(
            {QTextOption::Tab((m_pageSize.width() - indent - 2) * 96.0 / m_dpi, QTextOption::RightTab)});
        bf.setTopMargin(h.level == 1 ? mm(2.5, m_dpi) : mm(0.6, m_dpi));
        bf.setLeftMargin(indent);
        QTextCharFormat cf;
        cf.setFont(QFont(kBodyFont, h.level == 1 ? 11 : 10, h.level == 1 ? QFont::Bold : QFont::Normal));
        c.insertBlock(bf, cf);
        c.insertText(h.text + QLatin1Char('\t') + QString::number(h.page), cf);
    }
}

void ManualBook::paintTitlePage(QPainter& p)
{
    const QRectF page(0, 0, p.device()->width(), p.device()->height());
    const QRectF area = page.marginsRemoved(m_margins);
    double y = area.top() + mm(30, m_dpi);

    if (!m_icon.isNull()) {
        const double side = mm(32, m_dpi);
        p.drawImage(QRectF(area.center().x() - side / 2, y, side, side), m_icon);
        y += side + mm(10, m_dpi);
    }
    p.setPen(kHeadingColour);
    p.setFont(QFont(kBodyFont, 34, QFont::Bold));
    QRectF r(area.left(), y, area.width(), mm(18, m_dpi));
    p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, m_title);
    y += r.height() + mm(2, m_dpi);
    p.setPen(Qt::black);
    p.setFont(QFont(kBodyFont, 16));
    r = QRectF(area.left(), y, area.width(), mm(10, m_dpi));
    p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, m_subtitle);
    y += r.height() + mm(14, m_dpi);

    if (!m_cover.isNull()) {
        const double w = area.width() * 0.9;
        const double h = w * m_cover.height() / m_cover.width();
        const QRectF pic(area.center().x() - w / 2, y, w, h);
        p.drawImage(pic, m_cover);
        p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 0.8 * m_dpi / 96.0));
        p.drawRect(pic);
    }

    p.setPen(kQuietColour);
    p.setFont(QFont(kBodyFont, 10));
    const QRectF foot(area.left(), area.bottom() - mm(12, m_dpi), area.width(), mm(12, m_dpi));
    QString line = QStringLiteral("Analyse- und Spielassistent für „6 aus 49“");
    if (!m_version.isEmpty())
        line += QStringLiteral(" · Version ") + m_version;
    p.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom, line);
}

void ManualBook::paintFooter(QPainter& p, int pageNumber, const QString& chapter)
{
    const QRectF page(0, 0, p.device()->width(), p.device()->height());
    const double thin = 0.6 * m_dpi / 96.0;
    p.setPen(QPen(kQuietColour, thin));
    p.setFont(QFont(kBodyFont, 8));
    if (!chapter.isEmpty()) {
        const QRectF head(m_margins.left(), mm(10, m_dpi), m_pageSize.width(), mm(6, m_dpi));
        p.drawText(head, Qt::AlignRight | Qt::AlignBottom, chapter);
        p.drawLine(QPointF(head.left(), head.bottom() + mm(1, m_dpi)),
                   QPointF(head.right(), head.bottom() + mm(1, m_dpi)));
    }
    const QRectF foot(m_margins.left(), page.height() - mm(16, m_dpi), m_pageSize.width(), mm(6, m_dpi));
    p.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, m_title + QStringLiteral(" – ") + m_subtitle);
    p.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Seite %1").arg(pageNumber));
}

QString ManualBook::writePdf(const QString& file)
{
    if (!m_body)
        return QStringLiteral("nothing loaded");
    QPdfWriter writer(file);
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setTitle(m_title + QStringLiteral(" – ") + m_subtitle);
    writer.setCreator(m_title);

    layOut(writer);

    QPainter p;
    if (!p.begin(&writer))
        return QStringLiteral("cannot write %1").arg(file);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    paintTitlePage(p);
    int number = 1;

    auto paintPages = [&](QTextDocument& doc, int pages, bool withChapters) {
        for (int i = 0; i < pages; ++i) {
            writer.newPage();
            ++number;
            QString chapter;
            if (withChapters) {
                for (size_t h = 0; h < m_headings.size(); ++h)
                    if (m_headings[h].level == 1 && m_headingBodyPage[h] <= i)
                        chapter = m_headings[h].text;
            }
            paintFooter(p, number, chapter);
            p.save();
            p.translate(m_margins.left(), m_margins.top() - i * m_pageSize.height());
            doc.drawContents(&p, QRectF(0, i * m_pageSize.height(), m_pageSize.width(), m_pageSize.height()));
            p.restore();
        }
    };
    paintPages(*m_contents, m_contentsPages, false);
    paintPages(*m_body, m_body->pageCount(), true);

    if (!p.end())
        return QStringLiteral("cannot finish %1").arg(file);
    return {};
}

} // namespace tw::manual
