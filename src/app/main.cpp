#include "app/ui/instance_guard.h"
#include "app/ui/program.h"
#include "app/ui/windows.h"
#include "core/home.h"
#include "core/program_texts.h"
#include "core/random.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/language_switch.h"
#include "shell/ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <optional>

namespace {

// What a picture of the program shows (documentation, layout checks on a
// machine without a display: QT_QPA_PLATFORM=offscreen).
struct Shot
{
    QString file;
    QString window; // objectName of one of the program's windows; empty: the main window
    int tab = -1;
    int subTab = -1;
    QSize size;
    QStringList clicks; // buttons of the main window clicked in this order
    std::optional<std::int32_t> glueckszahl;
};

// A picture must never wait for a person: every question takes its default,
// nothing is opened.
class QuietDialogs : public tw::ui::Dialogs
{
public:
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                        QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton deflt) override
    {
        return deflt;
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> inputText(QWidget*, const QString&, const QString&,
                                     const QString& proposed) override
    {
        return proposed;
    }
    bool openUrl(const QUrl&) override { return true; }
};

QWidget* programWindow(tw::app::ui::Program& program, const QString& name)
{
    for (QWidget* w : program.windows().inCreationOrder())
        if (w && w->objectName() == name)
            return w;
    return nullptr;
}

int fail(const QString& text)
{
    QTextStream(stderr) << text << '\n';
    return 2;
}

// Runs after the start-up sequence (settings, draw file, the update, the
// newest draw and its check, the frequency chart) has finished.
int takeShot(tw::app::ui::Program& program, const Shot& shot)
{
    auto& form = program.form();
    program.waitForBackgroundWork(30000);
    if (shot.size.isValid())
        form.resize(shot.size);
    if (shot.glueckszahl)
        tw::randomSource().setSeed(*shot.glueckszahl);
    for (const QString& name : shot.clicks) {
        auto* button = form.findChild<QAbstractButton*>(name);
        if (!button)
            return fail(QStringLiteral("no button %1").arg(name));
        button->click();
        program.waitForBackgroundWork(30000);
    }
    // The tabs last: several buttons switch to the page of their result.
    if (shot.tab >= 0)
        form.ctl<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(shot.tab);
    if (shot.subTab >= 0)
        form.ctl<QTabWidget>(QStringLiteral("PageControl2"))->setCurrentIndex(shot.subTab);
    QWidget* target = &form;
    if (!shot.window.isEmpty() && shot.window != form.objectName()) {
        target = programWindow(program, shot.window);
        if (!target)
            return fail(QStringLiteral("no window %1").arg(shot.window));
        target->show();
        if (shot.size.isValid())
            target->resize(shot.size);
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return target->grab().save(shot.file, "PNG") ? 0 : 1;
}

// The program's picture in title bars, the task bar and the window switcher;
// every window of the program inherits it from the application.
QIcon programIcon()
{
    const QDir icons(
        QDir(tw::assetDir(QCoreApplication::applicationDirPath())).filePath(QStringLiteral("icons")));
    QIcon icon;
    const QString scalable = icons.filePath(QStringLiteral("tippwerk.svg"));
    if (QFileInfo::exists(scalable))
        icon.addFile(scalable);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString png = icons.filePath(QStringLiteral("tippwerk-%1.png").arg(size));
        if (QFileInfo::exists(png))
            icon.addFile(png, QSize(size, size));
    }
    // An installed copy also has it in the icon theme.
    return icon.isNull() ? QIcon::fromTheme(QStringLiteral("tippwerk")) : icon;
}

// The program's command line: the "D <tip file>" form of the print run and
// the options for pictures of the program.
struct CommandLine
{
    QCommandLineOption shot{QStringLiteral("screenshot"),
                            QStringLiteral("Save a picture of a window as PNG."), QStringLiteral("file")};
    QCommandLineOption window{QStringLiteral("screenshot-window"),
                              QStringLiteral("Window pictured instead of the main window: Form5, Form6, "
                                             "Form8, Form3, MailerForm or VKSForm."),
                              QStringLiteral("name")};
    QCommandLineOption tab{QStringLiteral("tab"), QStringLiteral("Main page shown in the screenshot."),
                           QStringLiteral("index"), QStringLiteral("-1")};
    QCommandLineOption subTab{QStringLiteral("subtab"), QStringLiteral("Page of \"Berechnung\" shown."),
                              QStringLiteral("index"), QStringLiteral("-1")};
    QCommandLineOption size{QStringLiteral("size"), QStringLiteral("Window size for the screenshot."),
                            QStringLiteral("WxH")};
    QCommandLineOption click{QStringLiteral("click"),
                             QStringLiteral("Click this button of the main window before the screenshot "
                                            "(repeatable, in order)."),
                             QStringLiteral("name")};
    QCommandLineOption glueck{QStringLiteral("glueckszahl"),
                              QStringLiteral("Seed the random generator with this Glückszahl before the "
                                             "clicks, so generated tips are the same every time."),
                              QStringLiteral("number")};
    QCommandLineOption fresh{QStringLiteral("fresh-home"),
                             QStringLiteral("Run on an empty temporary Home with default settings and the "
                                            "bundled history, as on a first start where no number service "
                                            "answers.")};
    // For developers: writes the base caption table of the German design and
    // its translation template (FILE + ".trans") from the real windows, then
    // quits. data/land/bezeich.txt is made with it.
    QCommandLineOption exportCaptions{QStringLiteral("export-captions"),
                                      QStringLiteral("Write the caption tables of the design."),
                                      QStringLiteral("file")};

    std::optional<Shot> shotFrom(const QCommandLineParser& parser) const;

    void describe(QCommandLineParser& parser)
    {
        parser.setApplicationDescription(
            QStringLiteral("Tippwerk, the analysis and play assistant for the German lottery \"6 aus 49\".\n"
                           "Without arguments the program starts with its window. \"D <tip file>\" loads\n"
                           "the tip file, prints its tips onto the slip (print settings, then the preview)\n"
                           "and closes the program once the preview is closed."));
        parser.addHelpOption();
        parser.addVersionOption();
        exportCaptions.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOptions({shot, window, tab, subTab, size, click, glueck, fresh, exportCaptions});
        parser.addPositionalArgument(QStringLiteral("D"),
                                     QStringLiteral("print the tips of <tip file> and exit"),
                                     QStringLiteral("[D <tip file>]"));
    }
};

// What the picture options ask for; nothing for a Glückszahl that is no
// whole number.
std::optional<Shot> CommandLine::shotFrom(const QCommandLineParser& parser) const
{
    Shot s;
    s.file = parser.value(shot);
    s.window = parser.value(window);
    s.tab = parser.value(tab).toInt();
    s.subTab = parser.value(subTab).toInt();
    const QStringList wh = parser.value(size).split(QLatin1Char('x'));
    if (wh.size() == 2)
        s.size = QSize(wh[0].toInt(), wh[1].toInt());
    s.clicks = parser.values(click);
    if (parser.isSet(glueck)) {
        bool ok = false;
        s.glueckszahl = parser.value(glueck).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return s;
}

// An empty temporary Home with default settings, as on a first start with
// the default host and no stand-in service running: the connection is
// refused, nothing goes over the network.
void runOnFreshHome(tw::app::ui::Program::Options& options, const QString& home)
{
    options.home = home;
    options.settingsPath = QDir(home).filePath(QStringLiteral("settings.reg"));
    options.fetch = [](const tw::HttpRequest& request) -> tw::Result<tw::HttpResponse> {
        const QUrl url(request.url);
        // The real client's message for a refused connection.
        return tw::Error{tw::uiText("http.no_connection")
                             .arg(request.url, QStringLiteral("Failed to connect to %1 port %2: "
                                                              "Connection refused")
                                                   .arg(url.host())
                                                   .arg(url.port(80)))};
    };
}

// Help and version are printed without a display, so they work on a
// machine without one and never start the window.
bool asksForInformationOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-h" || a == "--help" || a == "-?" || a == "--help-all" || a == "-v" || a == "--version")
            return true;
    }
    return false;
}

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tippwerk"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TIPPWERK_VERSION));
}

int exportCaptionTables(const QString& file)
{
    const std::unique_ptr<tw::shell::ui::Windows> windows = tw::app::ui::createWindows();
    const tw::Status written = tw::shell::ui::exportCaptionTables(windows->inCreationOrder(), file);
    if (!written) {
        qCritical("%s", qPrintable(written.error().message));
        return 1;
    }
    return 0;
}

// A second copy on a Home that is in use offers to bring the first to the
// front or to look at the Home without writing (options.readOnly). The exit
// code when this copy ends here.
std::optional<int> answerSecondCopy(tw::app::ui::InstanceGuard& guard, tw::app::ui::Program::Options& options)
{
    const int choice = tw::ui::dialogs().choose(
        nullptr, QString(),
        tw::uiText("instance.running").arg(QDir::toNativeSeparators(options.home)).arg(guard.holderPid()),
        {tw::uiText("instance.front"), tw::uiText("instance.read_only"), tw::uiText("instance.quit")}, 0);
    if (choice == 0) {
        if (guard.bringOtherToFront())
            return 0;
        tw::ui::showError(nullptr, tw::uiText("instance.front_failed"));
        return 1;
    }
    if (choice != 1)
        return 0;
    options.readOnly = true;
    return std::nullopt;
}

// What a second copy asks of this one.
void bringToFront(QWidget& form)
{
    if (form.isMinimized())
        form.showNormal();
    form.show();
    form.raise();
    form.activateWindow();
}

// Shows the window, takes the picture once the start-up has run and quits.
int runForPicture(tw::app::ui::Program& program, const Shot& s)
{
    program.form().show();
    // The start-up sequence runs from the first show event.
    QTimer::singleShot(0, &program.form(), [&program, s] { QCoreApplication::exit(takeShot(program, s)); });
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine commandLine;
    if (asksForInformationOnly(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameTheProgram();
        QCommandLineParser parser;
        commandLine.describe(parser);
        parser.process(app); // prints the help or the version and exits
        return 0;
    }
    QApplication app(argc, argv);
    nameTheProgram();
    // No display name: the window system would append it to every title,
    // the main window's among them, which begins with it already. Message
    // boxes without a title of their own take the program title instead.
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("tippwerk"));

    QCommandLineParser parser;
    commandLine.describe(parser);
    // Qt's own options (-platform, -style ...) are taken out by QApplication.
    if (!parser.parse(QApplication::arguments())) {
        QTextStream(stderr) << "tippwerk: " << parser.errorText() << " (see tippwerk --help)" << Qt::endl;
        return 2;
    }
    const QCommandLineOption& shot = commandLine.shot;
    const QCommandLineOption& fresh = commandLine.fresh;
    if (parser.isSet(commandLine.exportCaptions))
        return exportCaptionTables(parser.value(commandLine.exportCaptions));
    auto options = tw::app::ui::Program::defaultOptions(parser.positionalArguments());
    QTemporaryDir freshHome;
    if (parser.isSet(fresh)) {
        if (!freshHome.isValid())
            return fail(QStringLiteral("no temporary folder"));
        runOnFreshHome(options, freshHome.path());
    }

    QuietDialogs quiet;
    if (parser.isSet(shot))
        tw::ui::setDialogs(&quiet);

    // One copy per Home. Pictures and fresh Homes are not the user's Home
    // and need no guard.
    tw::app::ui::InstanceGuard guard(options.home);
    if (!parser.isSet(shot) && !parser.isSet(fresh) && !guard.claim())
        if (const auto exit = answerSecondCopy(guard, options))
            return *exit;

    tw::app::ui::Program program(options);
    QObject::connect(&guard, &tw::app::ui::InstanceGuard::frontRequested, &program.form(),
                     [&program] { bringToFront(program.form()); });
    if (parser.isSet(shot)) {
        const std::optional<Shot> picture = commandLine.shotFrom(parser);
        if (!picture)
            return fail(QStringLiteral("the Glückszahl must be a whole number"));
        const int rc = runForPicture(program, *picture);
        tw::ui::setDialogs(nullptr);
        return rc;
    }
    program.form().show();
    return QApplication::exec();
}
