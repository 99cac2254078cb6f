#include "print/ui/slip_page.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace tw::print::ui {

QString findFileIgnoringCase(const QString& dir, const QString& name)
{
    // The name comes from an edit field of the positioning window and the
    // settings: only a plain file name in the folder counts, so no path
    // ("../x.jpg", "/etc/x") can make the program read a file elsewhere.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return {};
    const QDir folder(dir);
    if (QFileInfo(folder.filePath(name)).isFile())
        return folder.filePath(name);
    const QStringList entries = folder.entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return {};
}

TForm4::TForm4(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Druck des Lottoscheines"));
    m_font = QFont(QStringLiteral("Arial"), 10);
}

void TForm4::loadPicture(const QString& home, const QString& name)
{
    const QString path = findFileIgnoringCase(home, name);
    if (path.isEmpty())
        return;
    QImage image(path);
    if (!image.isNull())
        m_picture = image;
}

void TForm4::render(QPainter& painter, double pixelsPerUnit) const
{
    painter.save();
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    if (m_page.pictureEnabled && !m_picture.isNull()) {
        // One picture pixel per page unit, from the top-left corner, clipped.
        const int w = std::min(m_picture.width(), kPictureWidth);
        const int h = std::min(m_picture.height(), kPictureHeight);
        painter.drawImage(QRect(kPictureLeft, kPictureTop, w, h), m_picture, QRect(0, 0, w, h));
    }
    QFont font = m_font;
    // The font is sized for the page, not for the device the painter draws on.
    if (font.pointSizeF() > 0)
        font.setPixelSize(std::max(1, qRound(font.pointSizeF() * 96.0 / 72.0)));
    painter.setFont(font);
    painter.setPen(m_color);
    for (const PrintedMark& mark : printedMarks(m_page))
        painter.drawText(QRect(mark.at.left, mark.at.top, kLabelWidth, kLabelHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QStringLiteral("x"));
    painter.restore();
}

void TForm4::render(QPrinter* printer) const
{
    QPainter painter(printer);
    if (!painter.isActive())
        return;
    render(painter, printer->resolution() / 96.0);
}

bool TForm4::printTo(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    render(painter, printer.resolution() / 96.0);
    return painter.end();
}

void TForm4::openPreview(QPrinter& printer, bool modal)
{
    if (m_previewHandler) {
        m_previewHandler(*this, printer);
        return;
    }
    auto* preview = new QPrintPreviewDialog(&printer, this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(windowTitle());
    connect(preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { render(p); });
    if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
        widget->fitInView();
    if (modal) {
        preview->setWindowState(Qt::WindowMaximized);
        preview->exec();
        return;
    }
    preview->showMaximized();
}

} // namespace tw::print::ui
