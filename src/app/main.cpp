#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tippwerk"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorlanzs Tippwerk"));
    QLabel placeholder(QStringLiteral("Vorlanzs Tippwerk"));
    placeholder.show();
    return app.exec();
}
