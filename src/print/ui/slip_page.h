#pragma once

#include "print/slip_layout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <functional>

class QPainter;
class QPrinter;

namespace tw::print::ui {

// The slip print page ("Druck des Lottoscheines"): labels placed absolutely
// in page units of 1/96 inch from the top-left page corner, and the slip
// picture. The preview and the printout draw it through render().
class TForm4 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    SlipPageState& page() { return m_page; }
    const SlipPageState& page() const { return m_page; }

    void setPageFont(const QFont& font) { m_font = font; }
    const QFont& pageFont() const { return m_font; }
    void setPageColor(const QColor& color) { m_color = color; }

    // Loads the page's picture from the program folder (names compared
    // without regard to case); a missing file leaves the old picture.
    void loadPicture(const QString& home, const QString& name);
    const QImage& picture() const { return m_picture; }

    // Draws the page on a printer set up for the slip (full page).
    void render(QPrinter* printer) const;
    void render(QPainter& painter, double pixelsPerUnit) const;
    // Prints straight to the printer, as the preview's print command does.
    bool printTo(QPrinter& printer) const;

    // Opens the preview, maximised, from which the user prints. Modeless
    // from the button; modal when the caller goes on at once (the
    // command-line print closes the program afterwards). Tests replace it.
    void openPreview(QPrinter& printer, bool modal = false);
    void setPreviewHandler(std::function<void(TForm4&, QPrinter&)> handler)
    {
        m_previewHandler = std::move(handler);
    }

private:
    SlipPageState m_page;
    QFont m_font;
    QColor m_color = Qt::black;
    QImage m_picture;
    std::function<void(TForm4&, QPrinter&)> m_previewHandler;
};

// Finds a file in a folder with a case-insensitive name match; a name with
// a path in it (separators, "..") finds nothing.
QString findFileIgnoringCase(const QString& dir, const QString& name);

} // namespace tw::print::ui
