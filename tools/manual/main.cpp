// Builds the user manual "Tippwerk.pdf" from its Markdown chapters and the
// screenshots the program makes of itself.
#include "tools/manual/manual_book.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // The tool never shows a window; it must run on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the user manual as PDF."));
    parser.addHelpOption();
    const QCommandLineOption output(QStringLiteral("output"), QStringLiteral("PDF file to write."),
                                    QStringLiteral("file"));
    const QCommandLineOption images(QStringLiteral("images"), QStringLiteral("Folder of the pictures."),
                                    QStringLiteral("dir"), QStringLiteral("."));
    const QCommandLineOption cover(QStringLiteral("cover"), QStringLiteral("Picture on the title page."),
                                   QStringLiteral("file"));
    const QCommandLineOption icon(QStringLiteral("icon"), QStringLiteral("Icon on the title page."),
                                  QStringLiteral("file"));
    const QCommandLineOption version(QStringLiteral("program-version"), QStringLiteral("Version shown."),
                                     QStringLiteral("text"));
    parser.addOptions({output, images, cover, icon, version});
    parser.addPositionalArgument(QStringLiteral("chapters"), QStringLiteral("Markdown files, in order."));
    parser.process(app);

    QTextStream err(stderr);
    const QStringList chapters = parser.positionalArguments();
    if (!parser.isSet(output) || chapters.isEmpty()) {
        err << "usage: tippwerk-manual --output FILE [--images DIR] CHAPTER.md...\n";
        return 2;
    }
    QString markdown;
    for (const QString& path : chapters) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            err << "cannot read " << path << ": " << f.errorString() << '\n';
            return 1;
        }
        markdown += QString::fromUtf8(f.readAll()) + QStringLiteral("\n\n");
    }

    tw::manual::ManualBook book;
    book.setTitle(QStringLiteral("Tippwerk"), QStringLiteral("Benutzerhandbuch"));
    book.setVersion(parser.value(version));
    if (parser.isSet(cover))
        book.setCover(QImage(parser.value(cover)));
    if (parser.isSet(icon))
        book.setIcon(QImage(parser.value(icon)));
    QString problem = book.load(markdown, parser.value(images));
    if (problem.isEmpty())
        problem = book.writePdf(parser.value(output));
    if (!problem.isEmpty()) {
        err << problem << '\n';
        return 1;
    }
    return 0;
}
