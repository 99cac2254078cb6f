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
// The height of the one page the body is laid out on before it is cut.
constexpr double kEndless = 1.0e9;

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
    // The document is laid out as one endless page and cut into pages here
    // (breakPages): the text layout's own pagination lets a line with more
    // than its natural height, and every table row, straddle the edge of a
    // page, so that it was printed half at the foot of one page and again at
    // the top of the next.
    doc.setPageSize(QSizeF(m_pageSize.width(), kEndless));

    QTextCursor cursor(&doc);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat bf = b.blockFormat();
        const int level = bf.headingLevel();
        if (level > 0) {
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

    breakPages();
    const int bodyPages = static_cast<int>(m_pageStarts.size());

    // Chapter and section titles with the body page they start on.
    m_headings.clear();
    m_headingBodyPage.clear();
    auto* layout = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level < 1 || level > 2)
            continue;
        const QRectF r = layout->blockBoundingRect(b);
        // The top of a block is its top margin; its text starts below it.
        m_headings.push_back({level, b.text().trimmed(), 0});
        m_headingBodyPage.push_back(pageOf(r.top() + r.height() / 2));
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

namespace {

// A stretch of the laid-out text that a page edge must not cut: a
// paragraph (or a line of a long one), a table row, a picture.
struct Piece
{
    double top = 0;
    double bottom = 0;
    bool breakBefore = false;  // a chapter starts a new page
    bool keepWithNext = false; // a heading, a table's header row
};

// A paragraph stays whole on its page when it is no taller than this share
// of a page: the text layout also draws, hidden, the line above the first one
// a page shows of a paragraph, and a hidden line is still text of the page
// for a reader who searches or copies.
constexpr double kWholeParagraph = 0.35;

void addBlockLines(const QTextBlock& block, double blockBottom, double pageHeight, bool heading, bool chapter,
                   std::vector<Piece>& out)
{
    const QTextLayout* tl = block.layout();
    if (!tl || tl->lineCount() == 0)
        return;
    const double y0 = tl->position().y();
    if (blockBottom - y0 <= kWholeParagraph * pageHeight) {
        out.push_back({y0, blockBottom, chapter, heading});
        return;
    }
    for (int i = 0; i < tl->lineCount(); ++i) {
        const QTextLine line = tl->lineAt(i);
        Piece piece;
        // A line reaches down to where the next one starts: its share of
        // the extra line height stays with it.
        piece.top = y0 + line.y();
        piece.bottom = i + 1 < tl->lineCount() ? y0 + tl->lineAt(i + 1).y()
                                               : std::max(y0 + line.y() + line.height(), blockBottom);
        piece.breakBefore = chapter && i == 0;
        piece.keepWithNext = heading;
        out.push_back(piece);
    }
}

} // namespace

void ManualBook::breakPages()
{
    QTextDocument& doc = *m_body;
    auto* layout = doc.documentLayout();
    std::vector<Piece> pieces;
    bool firstBlock = true;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table)
                continue;
            const double padding = table->format().cellPadding() + table->format().border();
            for (int r = 0; r < table->rows(); ++r) {
                Piece row;
                row.top = kEndless;
                row.bottom = 0;
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    const QRectF first = layout->blockBoundingRect(cell.firstCursorPosition().block());
                    const QRectF last = layout->blockBoundingRect(cell.lastCursorPosition().block());
                    row.top = std::min(row.top, first.top() - padding);
                    row.bottom = std::max(row.bottom, last.bottom() + padding);
                }
                row.keepWithNext = r == 0 && table->rows() > 1;
                pieces.push_back(row);
            }
            continue;
        }
        const QTextBlock b = it.currentBlock();
        const int level = b.blockFormat().headingLevel();
        addBlockLines(b, layout->blockBoundingRect(b).bottom(), m_pageSize.height(), level > 0,
                      level == 1 && !firstBlock, pieces);
        firstBlock = false;
    }

    // Each page takes whole pieces; a heading and a table's header row go
    // with what follows them; only a piece taller than a page is cut.
    const double height = m_pageSize.height();
    m_pageStarts = {0.0};
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        double& start = m_pageStarts.back();
        if (piece.breakBefore && piece.top > start) {
            m_pageStarts.push_back(piece.top);
            continue;
        }
        if (piece.bottom <= start + height)
            continue;
        double next = piece.top;
        for (size_t k = i; k > 0 && pieces[k - 1].keepWithNext && pieces[k - 1].top > start; --k)
            next = pieces[k - 1].top;
        if (next <= start)
            next = start + height;
        m_pageStarts.push_back(next);
        while (piece.bottom > m_pageStarts.back() + height)
            m_pageStarts.push_back(m_pageStarts.back() + height);
    }
}

int ManualBook::pageOf(double y) const
{
    const auto after = std::upper_bound(m_pageStarts.begin(), m_pageStarts.end(), y);
    return std::max(0, static_cast<int>(after - m_pageStarts.begin()) - 1);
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

    // Page i shows the stretch of its document from starts[i] to the next
    // start (at most a page's height).
    auto paintPages = [&](QTextDocument& doc, const std::vector<double>& starts, bool withChapters) {
        for (size_t i = 0; i < starts.size(); ++i) {
            writer.newPage();
            ++number;
            QString chapter;
            if (withChapters) {
                for (size_t h = 0; h < m_headings.size(); ++h)
                    if (m_headings[h].level == 1 && m_headingBodyPage[h] <= static_cast<int>(i))
                        chapter = m_headings[h].text;
            }
            paintFooter(p, number, chapter);
            const double top = starts[i];
            const double bottom = std::min(i + 1 < starts.size() ? starts[i + 1] : top + m_pageSize.height(),
                                           top + m_pageSize.height());
            p.save();
            p.translate(m_margins.left(), m_margins.top() - top);
            // The layout draws every line the clip touches, hidden or not, and
            // a hidden line is still text of the page (a reader's search, a
            // copy): the clip stays clear of the lines on either side.
            doc.drawContents(&p, QRectF(0, top + 0.5, m_pageSize.width(), bottom - top - 1.0));
            p.restore();
        }
    };
    std::vector<double> contentStarts;
    for (int i = 0; i < m_contentsPages; ++i)
        contentStarts.push_back(i * m_pageSize.height());
    paintPages(*m_contents, contentStarts, false);
    paintPages(*m_body, m_pageStarts, true);

    if (!p.end())
        return QStringLiteral("cannot finish %1").arg(file);
    return {};
}

} // namespace tw::manual
