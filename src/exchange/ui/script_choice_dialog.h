#pragma once

#include "exchange/klickwerk.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tw::exchange::ui {

// "Script für Zahlenübergabe auswählen!": the click-script template and the
// four parameters handed to the automation program. The window keeps its
// field values between uses; the hand-over loads the stored ones into it.
class TVKSForm : public QDialog
{
    Q_OBJECT
public:
    explicit TVKSForm(QWidget* parent = nullptr);

    // The program folder: the template list and the browse dialog start there.
    void setHome(const QString& home) { m_home = home; }
    // Run on OK with the chosen template before the window closes (the
    // script update); failures are the updater's to swallow.
    void setScriptUpdater(std::function<void(const QString& templatePath)> updater)
    {
        m_updater = std::move(updater);
    }

    ClickScriptValues values() const;
    void setValues(const ClickScriptValues& values);

    // Handlers.
    // On every show: the click scripts of Home/Script to choose from.
    void fillScriptChoices();
    // BitBtn1 picks a script file, BitBtn2 takes the choice.
    void browseScript();
    void acceptScript();
    // However the window closes: an empty number field reads "0".
    void zeroEmptyNumbers();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_home;
    std::function<void(const QString&)> m_updater;
    QComboBox* m_script;
    QLineEdit* m_zahl1;
    QLineEdit* m_zahl2;
    QLineEdit* m_text1;
    QLineEdit* m_text2;
};

} // namespace tw::exchange::ui
