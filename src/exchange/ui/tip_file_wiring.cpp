#include "exchange/ui/tip_file_wiring.h"

#include "shell/ui/main_window.h"
#include "shell/ui/widgets.h"
#include "shell/ui/windows.h"

#include <QAbstractButton>
#include <QDate>
#include <QPlainTextEdit>

namespace tw::exchange::ui {

TipFileWiring::TipFileWiring(shell::ui::TForm1& form) : QObject(&form), m_form(form)
{
    setObjectName(QStringLiteral("TipFileWiring"));
    if (auto* save = form.findChild<QAbstractButton*>(QStringLiteral("SpeedButton15")))
        connect(save, &QAbstractButton::clicked, this, [this] { askAndSaveTipFile(); });
    if (auto* load = form.findChild<QAbstractButton*>(QStringLiteral("SpeedButton16")))
        connect(load, &QAbstractButton::clicked, this, [this] { askAndLoadTipFile(); });
    form.ops.loadTipFile = [this](const QString& path) { return loadTipFile(path); };
    form.ops.writeHandOverTipFile = [this] { return writeHandOverTipFile(); };
}

TipFileContext TipFileWiring::context()
{
    TipFileContext ctx;
    ctx.form1 = &m_form;
    ctx.fields = &m_form.f;
    if (const auto* memo = m_form.findChild<QPlainTextEdit*>(QStringLiteral("Memo2")))
        ctx.messages = memo->toPlainText().split(QLatin1Char('\n'));
    const shell::ui::Windows* windows = m_form.windows();
    ctx.today = windows && windows->today ? windows->today() : dayCount(QDate::currentDate());
    ctx.checkAllTips = [this] {
        if (m_form.ops.checkAllTips)
            m_form.ops.checkAllTips();
    };
    ctx.showPickedDrawAndCheck = [this] {
        if (m_form.ops.showPickedDrawAndCheck)
            m_form.ops.showPickedDrawAndCheck();
    };
    return ctx;
}

void TipFileWiring::askAndSaveTipFile()
{
    TipFileContext ctx = context();
    tw::exchange::ui::askAndSaveTipFile(ctx);
}

void TipFileWiring::askAndLoadTipFile()
{
    TipFileContext ctx = context();
    tw::exchange::ui::askAndLoadTipFile(ctx);
}

bool TipFileWiring::loadTipFile(const QString& path)
{
    TipFileContext ctx = context();
    return tw::exchange::ui::loadTipFile(ctx, path);
}

QString TipFileWiring::writeHandOverTipFile()
{
    // The Superzahl of the slip is the seventh slip-number digit of the
    // print settings window.
    int superzahl = 0;
    if (const shell::ui::Windows* windows = m_form.windows(); windows && windows->form5Widget())
        if (auto* digit = tw::ui::UpDown::find(windows->form5Widget(), QStringLiteral("UpDown9")))
            superzahl = digit->position();
    TipFileContext ctx = context();
    const QString path = tw::exchange::ui::writeHandOverTipFile(ctx, superzahl);
    m_form.f.SaveDialog1.fileName = path;
    return path;
}

void installTipFiles(shell::ui::TForm1& form)
{
    new TipFileWiring(form);
}

} // namespace tw::exchange::ui
