#pragma once

#include "core/result.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;

namespace tw::print::ui {

// One paper of a printer as the driver reports it.
struct PaperInfo
{
    QString name; // at most 64 characters
    int code = 0; // paper code (the Windows paper id where one exists)
    int widthTenthMm = 0;
    int heightTenthMm = 0;
};

// The printers of the system plus a PDF file, the current printer's papers
// and orientation. Printing goes through the one QPrinter held here.
class PrinterLayer
{
public:
    // Nothing is asked of the print system until a printer is needed.
    PrinterLayer();
    ~PrinterLayer();

    // Names of the system printers, then the PDF output as the last entry.
    // The system's list is read once, at the first use.
    QStringList printerNames() const;
    int currentPrinterIndex() const;
    // An index outside the list leaves the choice as it is.
    void selectPrinter(int index);
    bool isPdf() const;
    void setPdfFile(const QString& path);

    // Papers of the current printer. Names, codes and sizes come from the
    // driver as separate lists; they must agree in length.
    Result<std::vector<PaperInfo>> papers() const;
    int currentPaperCode() const;
    void setPaper(const PaperInfo& paper);

    bool landscape() const;
    void setLandscape(bool landscape);

    // The system's printer set-up dialog; true when confirmed.
    bool setupDialog(QWidget* parent);

    QPrinter& printer() { return ensured(); }

    // The check of the driver's paper lists, kept apart for tests.
    static Result<std::vector<PaperInfo>> combinePapers(const QStringList& names,
                                                        const std::vector<int>& codes,
                                                        const std::vector<QSizeF>& sizesMm);

private:
    // The printer, made with the system's list and default on first use.
    QPrinter& ensured() const;
    void choose(int index) const;

    mutable std::unique_ptr<QPrinter> m_printer;
    mutable QStringList m_systemPrinters;
    mutable int m_index = 0;
};

} // namespace tw::print::ui
