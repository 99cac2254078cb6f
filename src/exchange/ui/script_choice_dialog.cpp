#include "exchange/ui/script_choice_dialog.h"

#include "core/program_texts.h"

#include "exchange/click_script.h"
#include "shell/ui/dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace tw::exchange::ui {

namespace {

QLineEdit* labelledEdit(QWidget* parent, QGridLayout* grid, int row, int column, const char* name,
                        const QString& caption, const QString& text)
{
    auto* label = new QLabel(caption, parent);
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    label->setBuddy(edit);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row + 1, column);
    return edit;
}

} // namespace

TVKSForm::TVKSForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VKSForm"));
    setWindowTitle(QStringLiteral("Script für Zahlenübergabe auswählen!"));

    auto* outer = new QVBoxLayout(this);
    auto* fileLabel = new QLabel(QStringLiteral("Vorlanzs Click-Script File"), this);
    fileLabel->setObjectName(QStringLiteral("LabelScriptFile"));
    outer->addWidget(fileLabel);
    auto* fileRow = new QHBoxLayout;
    m_script = new QComboBox(this);
    m_script->setObjectName(QStringLiteral("LabeledEdit1"));
    m_script->setEditable(true);
    m_script->setInsertPolicy(QComboBox::NoInsert);
    m_script->setMinimumContentsLength(40);
    fileLabel->setBuddy(m_script);
    fileRow->addWidget(m_script, 1);
    auto* browse = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), this);
    browse->setObjectName(QStringLiteral("BitBtn1"));
    browse->setToolTip(QStringLiteral("Script-Datei suchen"));
    browse->setAutoDefault(false);
    fileRow->addWidget(browse);
    outer->addLayout(fileRow);

    auto* parameters = new QLabel(QStringLiteral("Parameter "), this);
    parameters->setObjectName(QStringLiteral("LabelParameter"));
    outer->addWidget(parameters);
    auto* grid = new QGridLayout;
    m_zahl1 = labelledEdit(this, grid, 0, 0, "LabeledEdit2", QStringLiteral("ZAHL1"), QStringLiteral("0"));
    m_zahl2 = labelledEdit(this, grid, 0, 1, "LabeledEdit3", QStringLiteral("ZAHL2"), QStringLiteral("0"));
    m_text1 =
        labelledEdit(this, grid, 2, 0, "LabeledEdit4", QStringLiteral("TEXT1"), QStringLiteral("Login"));
    m_text2 = labelledEdit(this, grid, 2, 1, "LabeledEdit5", QStringLiteral("TEXT2"), QStringLiteral("qvmt"));
    outer->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("BitBtn3"));
    cancel->setAutoDefault(false);
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn2"));
    ok->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    outer->addLayout(buttons);

    connect(browse, &QPushButton::clicked, this, [this] { browseScript(); });
    connect(ok, &QPushButton::clicked, this, [this] { acceptScript(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

ClickScriptValues TVKSForm::values() const
{
    return {m_script->currentText(), m_zahl1->text(), m_text1->text(), m_zahl2->text(), m_text2->text()};
}

void TVKSForm::setValues(const ClickScriptValues& v)
{
    m_script->setEditText(v.script);
    m_zahl1->setText(v.number1);
    m_text1->setText(v.text1);
    m_zahl2->setText(v.number2);
    m_text2->setText(v.text2);
}

void TVKSForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        fillScriptChoices();
}

void TVKSForm::fillScriptChoices()
{
    const QString remembered = m_script->currentText();
    const QStringList templates = clickScriptTemplates(m_home);
    m_script->clear();
    m_script->addItems(templates);
    if (remembered.isEmpty() && !templates.isEmpty())
        m_script->setEditText(templates.last());
    else
        m_script->setEditText(remembered);
}

void TVKSForm::browseScript()
{
    const QString chosen = tw::ui::dialogs().openFileName(this, windowTitle(), clickScriptFolder(m_home),
                                                          uiText("script.filter"));
    if (!chosen.isEmpty())
        m_script->setEditText(QDir::toNativeSeparators(chosen));
}

void TVKSForm::acceptScript()
{
    if (m_updater)
        m_updater(m_script->currentText());
    accept();
}

void TVKSForm::zeroEmptyNumbers()
{
    if (m_zahl1->text().isEmpty())
        m_zahl1->setText(QStringLiteral("0"));
    if (m_zahl2->text().isEmpty())
        m_zahl2->setText(QStringLiteral("0"));
}

void TVKSForm::done(int result)
{
    zeroEmptyNumbers();
    QDialog::done(result);
}

} // namespace tw::exchange::ui
