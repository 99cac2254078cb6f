// The user manual: "Dokumentation anzeigen" opens the PDF that the build put
// into Home, and that PDF, read back as text, is the book the Markdown
// chapters describe: every chapter, a contents page whose page numbers are
// right, the screenshots, A4 pages.
#include "app/ui/windows.h"
#include "core/home.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"
#include "support/test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>

using namespace tw;

namespace {

struct RecordingDialogs : tw::ui::Dialogs
{
    QList<QUrl> opened;
    QStringList errors;
    bool openSucceeds = true;
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        errors << text;
        return QMessageBox::Ok;
    }
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return openSucceeds;
    }
};

QString builtManual()
{
    return QDir(test::binDir()).filePath(QStringLiteral("Tippwerk.pdf"));
}

// Runs a poppler tool; its standard output, or a failure naming it.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program << " " << args.join(' ')
                      << " failed: " << p.readAllStandardError().constData();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString& pdf, int first = 0, int last = 0)
{
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
             << QString::number(last);
    args << pdf << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), args);
}

// The chapter titles ("# ...") and picture names of the Markdown sources.
struct Sources
{
    QStringList chapters;
    QStringList pictures;
};

Sources manualSources()
{
    Sources s;
    const QDir dir(QStringLiteral(TW_MANUAL_SOURCE_DIR));
    const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)]+)\))"));
    for (const QString& name : dir.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        bool code = false;
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1String("```")))
                code = !code;
            if (!code && line.startsWith(QLatin1String("# ")))
                s.chapters << line.mid(2).trimmed();
            for (auto m = picture.globalMatch(line); m.hasNext();) {
                const QString pic = m.next().captured(1);
                if (!s.pictures.contains(pic))
                    s.pictures << pic;
            }
        }
    }
    return s;
}

// pdftotext -layout keeps runs of blanks; titles are compared with single blanks.
QString squeezed(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

class DocumentationMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tw::ui::setDialogs(&dialogs);
        windows = app::ui::createWindows();
    }
    void TearDown() override
    {
        windows.reset();
        tw::ui::setDialogs(nullptr);
    }
    void choose() const
    {
        auto* item = windows->form1->findChild<QAction*>(QStringLiteral("Dokumentationanzeigen1"));
        ASSERT_NE(item, nullptr);
        item->trigger();
    }

    RecordingDialogs dialogs;
    std::unique_ptr<shell::ui::Windows> windows;
};

} // namespace

// The build tree is Home for the program built in it: the menu item must
// open the manual the build wrote there, through the desktop's opener.
TEST_F(DocumentationMenu, OpensTheBuiltManualInHome)
{
    const QString home = tw::resolveHome(test::binDir());
    ASSERT_EQ(QDir(home).absolutePath(), QDir(test::binDir()).absolutePath())
        << "a build tree keeps its files beside the program";
    windows->form1->f.Home = home;

    choose();

    ASSERT_EQ(dialogs.opened.size(), 1);
    const QUrl url = dialogs.opened.front();
    ASSERT_TRUE(url.isLocalFile()) << url.toString();
    EXPECT_EQ(QFileInfo(url.toLocalFile()).absoluteFilePath(), QFileInfo(builtManual()).absoluteFilePath());
    QFile pdf(url.toLocalFile());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << url.toLocalFile();
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// A Home without the manual, and a desktop that cannot open it: the user
// hears why nothing opened instead of nothing happening.
TEST_F(DocumentationMenu, SaysWhyTheManualDidNotOpen)
{
    struct Case
    {
        const char* what;
        bool manualPresent;
        bool openSucceeds;
        int expectedOpens;
        const char* errorPart; // nullptr: no error
    };
    const Case cases[] = {
        {"manual in Home", true, true, 1, nullptr},
        {"no manual in Home", false, true, 0, "nicht gefunden"},
        {"no program for PDF files", true, false, 1, "nicht geöffnet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempHome home;
        if (c.manualPresent) {
            ASSERT_TRUE(QFile::copy(builtManual(), home.file(QStringLiteral("Tippwerk.pdf"))));
        }
        dialogs.opened.clear();
        dialogs.errors.clear();
        dialogs.openSucceeds = c.openSucceeds;
        windows->form1->f.Home = withTrailingSeparator(home.path());

        choose();

        EXPECT_EQ(dialogs.opened.size(), c.expectedOpens);
        if (c.errorPart) {
            ASSERT_EQ(dialogs.errors.size(), 1);
            EXPECT_TRUE(dialogs.errors.front().contains(QString::fromUtf8(c.errorPart)))
                << dialogs.errors.front();
            EXPECT_TRUE(dialogs.errors.front().contains(QStringLiteral("Tippwerk.pdf")));
        } else {
            EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n');
        }
    }
}

// Read back, the PDF holds every chapter of the sources, and the contents
// page sends the reader to the page on which each chapter starts.
TEST(ManualPdf, HoldsEveryChapterWhereTheContentsSay)
{
    const Sources sources = manualSources();
    ASSERT_FALSE(sources.chapters.isEmpty());
    const QString whole = squeezed(pdfText(builtManual()));
    ASSERT_FALSE(whole.isEmpty());
    EXPECT_TRUE(whole.contains(QStringLiteral("Benutzerhandbuch")));
    EXPECT_TRUE(whole.contains(QStringLiteral("Inhalt")));

    // Contents lines read "<title> <page>".
    std::map<QString, int> contents;
    for (const QString& line : whole.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        for (const QString& chapter : sources.chapters) {
            if (t.startsWith(chapter + QLatin1Char(' '))) {
                bool ok = false;
                const int page = t.mid(chapter.size()).trimmed().toInt(&ok);
                if (ok && !contents.count(chapter))
                    contents[chapter] = page;
            }
        }
    }
    int previous = 0;
    for (const QString& chapter : sources.chapters) {
        SCOPED_TRACE(chapter.toStdString());
        ASSERT_TRUE(contents.count(chapter)) << "not in the contents";
        const int page = contents[chapter];
        EXPECT_GT(page, previous) << "chapters appear in the order of the sources";
        previous = page;
        // Every chapter starts a page: its title is the first text there,
        // under the running header that repeats it (a long title may wrap).
        const QStringList lines =
            squeezed(pdfText(builtManual(), page, page)).split('\n', Qt::SkipEmptyParts);
        QStringList texts;
        for (const QString& l : lines) {
            if (!l.trimmed().isEmpty())
                texts << l.trimmed();
        }
        ASSERT_GE(texts.size(), 2);
        EXPECT_EQ(texts[0], chapter) << "running header";
        EXPECT_TRUE(texts.mid(1).join(' ').startsWith(chapter)) << texts.mid(0, 3).join(" | ");
    }
}

// The screenshots are in the book, and its pages are A4.
TEST(ManualPdf, HasThePicturesOnA4Pages)
{
    const Sources sources = manualSources();
    ASSERT_FALSE(sources.pictures.isEmpty());
    const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), builtManual()});
    // Two header lines, then one line per image drawn (cover and icon included).
    const int drawn = int(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2;
    EXPECT_GE(drawn, int(sources.pictures.size()));

    const QString info = run(QStringLiteral("pdfinfo"), {builtManual()});
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Tippwerk – Benutzerhandbuch"))) << info.toStdString();
}

// A chapter that names a screenshot the build did not make must fail the
// build, not ship a manual with a hole in it.
TEST(ManualTool, RefusesAChapterWithAMissingPicture)
{
    test::TempHome dir;
    QFile md(dir.file(QStringLiteral("kapitel.md")));
    ASSERT_TRUE(md.open(QIODevice::WriteOnly));
    md.write("# Kapitel\n\n![Bild](fehlt.png)\n");
    md.close();
    QProcess tool;
    tool.start(QStringLiteral(TW_MANUAL_TOOL),
               {QStringLiteral("--output"), dir.file(QStringLiteral("out.pdf")), QStringLiteral("--images"),
                dir.path(), md.fileName()});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_NE(tool.exitCode(), 0);
    EXPECT_TRUE(tool.readAllStandardError().contains("fehlt.png"));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("out.pdf"))));
}

// Faults caught: the page cut through a line, which then stood at the foot
// of one page and again at the top of the next; a table row split over two
// pages; the text of a line still on a page that does not show it.
TEST(ManualTool, CutsPagesBetweenWholeLinesAndRows)
{
    test::TempHome dir;
    QString md = QStringLiteral("# Kapitel\n\n");
    // Every word is unique, so every line of the book is too.
    const auto words = [](const QString& stem, int n, int count) {
        QStringList w;
        for (int k = 1; k <= count; ++k)
            w << QStringLiteral("%1%2w%3").arg(stem).arg(n).arg(k);
        return w.join(' ');
    };
    for (int i = 1; i <= 70; ++i)
        md += words(QStringLiteral("absatz"), i, 40) + QStringLiteral(" schluss%1\n\n").arg(i);
    md += QStringLiteral("| Zeile | Text |\n|---|---|\n");
    for (int r = 1; r <= 60; ++r)
        md += QStringLiteral("| anfang%1 | %2 ende%1 |\n").arg(r).arg(words(QStringLiteral("zelle"), r, 18));
    QFile file(dir.file(QStringLiteral("kapitel.md")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(md.toUtf8());
    file.close();
    const QString pdf = dir.file(QStringLiteral("out.pdf"));
    QProcess tool;
    tool.start(QStringLiteral(TW_MANUAL_TOOL),
               {QStringLiteral("--output"), pdf, QStringLiteral("--images"), dir.path(), file.fileName()});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().constData();

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpression pagesLine(QStringLiteral("Pages:\\s+(\\d+)"));
    const int pages = pagesLine.match(info).captured(1).toInt();
    ASSERT_GE(pages, 6) << "enough text for several page breaks";

    // Each line of text on exactly one page; each row's first and last
    // words on the same page.
    std::map<QString, int> pageOfLine;
    std::map<QString, int> pageOfWord;
    const QRegularExpression word(QStringLiteral("(anfang|ende|schluss)\\d+"));
    for (int page = 3; page <= pages; ++page) {
        const QStringList lines = squeezed(pdfText(pdf, page, page)).split('\n', Qt::SkipEmptyParts);
        // The running header and the foot repeat on every page.
        for (int i = 1; i + 1 < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1String("Tippwerk")))
                continue;
            const auto [at, fresh] = pageOfLine.emplace(line, page);
            EXPECT_TRUE(fresh) << "\"" << line << "\" on page " << at->second << " and " << page;
            for (auto m = word.globalMatch(line); m.hasNext();)
                pageOfWord[m.next().captured()] = page;
        }
    }
    for (int r = 1; r <= 60; ++r) {
        const QString first = QStringLiteral("anfang%1").arg(r);
        const QString last = QStringLiteral("ende%1").arg(r);
        ASSERT_TRUE(pageOfWord.count(first) && pageOfWord.count(last)) << r;
        EXPECT_EQ(pageOfWord[first], pageOfWord[last]) << "row " << r << " split across pages";
    }
    EXPECT_TRUE(pageOfWord.count(QStringLiteral("schluss70")));
}
