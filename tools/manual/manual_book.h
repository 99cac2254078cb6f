#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace tw::manual {

// The user manual as a printed book: a title page, a table of contents with
// page numbers, then the chapters written in Markdown, each starting on a
// new page, with the pictures they name and a page number on every page
// after the title.
class ManualBook
{
public:
    struct Heading
    {
        int level = 1; // 1 chapter, 2 section
        QString text;
        int page = 0; // printed page number
    };

    ManualBook();
    ~ManualBook();

    void setTitle(const QString& title, const QString& subtitle);
    void setCover(const QImage& picture) { m_cover = picture; }
    void setIcon(const QImage& icon) { m_icon = icon; }
    void setVersion(const QString& version) { m_version = version; }

    // Markdown of all chapters, in order; pictures are looked up by their
    // file name in imageDir. Returns an error text, empty on success.
    QString load(const QString& markdown, const QString& imageDir);

    // Lays the book out for A4 and writes it as PDF.
    QString writePdf(const QString& file);

    const std::vector<Heading>& headings() const { return m_headings; }
    int pageCount() const { return m_pageCount; }
    // Where each body page begins in the laid-out text (device units).
    const std::vector<double>& bodyPageStarts() const { return m_pageStarts; }

private:
    void layOut(QPagedPaintDevice& device);
    // Cuts the body into pages between whole lines and table rows.
    void breakPages();
    // The body page that holds the laid-out height y.
    int pageOf(double y) const;
    void buildContents(int firstContentPage);
    void paintTitlePage(QPainter& painter);
    void paintFooter(QPainter& painter, int pageNumber, const QString& chapter);

    QString m_title;
    QString m_subtitle;
    QString m_version;
    QImage m_cover;
    QImage m_icon;
    std::unique_ptr<QTextDocument> m_body;
    std::unique_ptr<QTextDocument> m_contents;
    std::vector<Heading> m_headings;
    std::vector<int> m_headingBodyPage; // page index inside the body, per heading
    std::vector<double> m_pageStarts;   // see bodyPageStarts()
    QSizeF m_pageSize;                  // printable area, device units
    QMarginsF m_margins;                // device units
    double m_dpi = 300;
    int m_contentsPages = 1;
    int m_pageCount = 0;
};

} // namespace tw::manual
