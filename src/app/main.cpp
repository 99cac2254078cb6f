#include "app/ui/language_switch.h"
#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "app/ui/windows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTabWidget>
#include <QTimer>

namespace {

// Renders the main window into a picture and quits (documentation, layout
// checks on a machine without a display: QT_QPA_PLATFORM=offscreen). The
// start-up sequence (settings, draw file, the newest draw) runs first.
int screenshot(tw::app::ui::TForm1& form, const QString& file, int tab, int subTab, QSize size)
{
    form.show();
    QTimer::singleShot(500, &form, [&form, tab, subTab, size] {
        if (size.isValid())
            form.resize(size);
        if (tab >= 0)
            form.ctl<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(tab);
        if (subTab >= 0)
            form.ctl<QTabWidget>(QStringLiteral("PageControl2"))->setCurrentIndex(subTab);
    });
    QTimer::singleShot(900, &form, [&form, file] {
        const bool saved = form.grab().save(file, "PNG");
        QCoreApplication::exit(saved ? 0 : 1);
    });
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tippwerk"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorlanzs Tippwerk"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption shot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save the main window as PNG."), QStringLiteral("file"));
    const QCommandLineOption tab(QStringLiteral("tab"), QStringLiteral("Main page shown in the screenshot."),
                                 QStringLiteral("index"), QStringLiteral("-1"));
    const QCommandLineOption subTab(QStringLiteral("subtab"), QStringLiteral("Page of \"Berechnung\" shown."),
                                    QStringLiteral("index"), QStringLiteral("-1"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size for the screenshot."),
                                  QStringLiteral("WxH"));
    // For developers: writes the base caption table of the German design and
    // its translation template (FILE + ".trans") from the real windows, then
    // quits. data/land/bezeich.txt is made with it.
    QCommandLineOption exportCaptions(QStringLiteral("export-captions"),
                                      QStringLiteral("Write the caption tables of the design."),
                                      QStringLiteral("file"));
    exportCaptions.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({shot, tab, subTab, size, exportCaptions});
    parser.addPositionalArgument(QStringLiteral("args"),
                                 QStringLiteral("D <tip file>: print the tips and exit."));
    parser.parse(QApplication::arguments());

    if (parser.isSet(exportCaptions)) {
        const std::unique_ptr<tw::app::ui::Windows> windows = tw::app::ui::createWindows();
        const tw::Status written =
            tw::app::ui::exportCaptionTables(windows->inCreationOrder(), parser.value(exportCaptions));
        if (!written) {
            qCritical("%s", qPrintable(written.error().message));
            return 1;
        }
        return 0;
    }
    tw::app::ui::Program program(tw::app::ui::Program::defaultOptions(parser.positionalArguments()));
    if (parser.isSet(shot)) {
        const QStringList wh = parser.value(size).split(QLatin1Char('x'));
        const QSize wanted = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
        return screenshot(program.form(), parser.value(shot), parser.value(tab).toInt(),
                          parser.value(subTab).toInt(), wanted);
    }
    program.form().show();
    return QApplication::exec();
}
