#include "print/ui/printer_layer.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <cmath>

namespace tw::print::ui {

namespace {

const QString kPdfPrinterName = QStringLiteral("PDF-Datei");

// Papers offered for the PDF output: the usual office sizes.
QList<QPageSize> pdfPageSizes()
{
    QList<QPageSize> sizes;
    for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::A5, QPageSize::A3, QPageSize::Letter,
                                     QPageSize::Legal, QPageSize::B5, QPageSize::Envelope10})
        sizes << QPageSize(id);
    return sizes;
}

int codeOf(const QPageSize& size)
{
    // The Windows id is the paper code of the driver interface; custom sizes have none.
    const int id = size.windowsId();
    return id > 0 ? id : 256 + static_cast<int>(size.id());
}

} // namespace

PrinterLayer::PrinterLayer() = default;
PrinterLayer::~PrinterLayer() = default;

QPrinter& PrinterLayer::ensured() const
{
    if (!m_printer) {
        // The print system is asked only now, when printing is at hand: a
        // start of the program costs no probe of the printers.
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setFullPage(true);
        m_systemPrinters = QPrinterInfo::availablePrinterNames();
        const QString def = QPrinterInfo::defaultPrinterName();
        const auto count = static_cast<int>(m_systemPrinters.size());
        m_index = def.isEmpty() ? count : static_cast<int>(m_systemPrinters.indexOf(def));
        if (m_index < 0)
            m_index = count;
        choose(m_index);
    }
    return *m_printer;
}

int PrinterLayer::currentPrinterIndex() const
{
    ensured();
    return m_index;
}

QStringList PrinterLayer::printerNames() const
{
    ensured();
    return QStringList(m_systemPrinters) << kPdfPrinterName;
}

void PrinterLayer::selectPrinter(int index)
{
    ensured();
    choose(index);
}

void PrinterLayer::choose(int index) const
{
    const auto count = static_cast<int>(m_systemPrinters.size());
    if (index < 0 || index > count)
        return;
    m_index = index;
    if (index == count) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        m_printer->setPrinterName(m_systemPrinters.at(index));
    }
    m_printer->setFullPage(true);
}

bool PrinterLayer::isPdf() const
{
    return ensured().outputFormat() == QPrinter::PdfFormat;
}

void PrinterLayer::setPdfFile(const QString& path)
{
    ensured();
    choose(static_cast<int>(m_systemPrinters.size()));
    m_printer->setOutputFileName(path);
}

Result<std::vector<PaperInfo>> PrinterLayer::combinePapers(const QStringList& names,
                                                           const std::vector<int>& codes,
                                                           const std::vector<QSizeF>& sizesMm)
{
    if (names.size() != static_cast<qsizetype>(codes.size()) || codes.size() != sizesMm.size())
        return Error{QStringLiteral("DeviceCapabilities reports different number of papers and paper-names")};
    std::vector<PaperInfo> papers;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QSizeF mm = sizesMm[i];
        papers.push_back({names.at(i).left(64), codes[i], static_cast<int>(std::lround(mm.width() * 10)),
                          static_cast<int>(std::lround(mm.height() * 10))});
    }
    return papers;
}

Result<std::vector<PaperInfo>> PrinterLayer::papers() const
{
    QList<QPageSize> sizes;
    if (isPdf())
        sizes = pdfPageSizes();
    else
        sizes = QPrinterInfo::printerInfo(ensured().printerName()).supportedPageSizes();
    QStringList names;
    std::vector<int> codes;
    std::vector<QSizeF> mm;
    for (const QPageSize& s : sizes) {
        names << s.name();
        codes.push_back(codeOf(s));
        mm.push_back(s.size(QPageSize::Millimeter));
    }
    return combinePapers(names, codes, mm);
}

int PrinterLayer::currentPaperCode() const
{
    return codeOf(ensured().pageLayout().pageSize());
}

void PrinterLayer::setPaper(const PaperInfo& paper)
{
    const QSizeF mm(paper.widthTenthMm / 10.0, paper.heightTenthMm / 10.0);
    ensured().setPageSize(QPageSize(mm, QPageSize::Millimeter, paper.name, QPageSize::FuzzyMatch));
}

bool PrinterLayer::landscape() const
{
    return ensured().pageLayout().orientation() == QPageLayout::Landscape;
}

void PrinterLayer::setLandscape(bool landscape)
{
    ensured().setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PrinterLayer::setupDialog(QWidget* parent)
{
    QPrintDialog dialog(&ensured(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The system dialog may offer a printer added since the list was read.
    m_systemPrinters = QPrinterInfo::availablePrinterNames();
    const qsizetype i = m_systemPrinters.indexOf(m_printer->printerName());
    m_index = m_printer->outputFormat() == QPrinter::PdfFormat || i < 0
                  ? static_cast<int>(m_systemPrinters.size())
                  : static_cast<int>(i);
    m_printer->setFullPage(true);
    return true;
}

} // namespace tw::print::ui
