#pragma once

#include <QDialog>
#include <QString>

namespace tw::print::ui {

// Print settings for the lottery slip: draw days, games, slip kind and
// offsets, printer, paper, print font and slip number. The callers fill the
// public fields before showing it and read the controls back afterwards.
class TForm5 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    QString LosNr;
    QString Home;
    QString Zahlenfile;
    int ss = 0;
    int Tipp = 0;
    int Superzahltest = 0;
    int SpielzahlTest = 0;
    double EINPREIS = 0.2;
    double ZWEIPREIS = 0.2;
    int PLang = 297;
    int PBreit = 210;
};

} // namespace tw::print::ui
