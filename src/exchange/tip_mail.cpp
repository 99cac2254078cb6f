#include "exchange/tip_mail.h"

#include "core/program_texts.h"
#include "core/settings_store.h"

#include <QRegularExpression>
#include <QUrl>

namespace tw::exchange {

EvaluationPage EvaluationPage::load(const SettingsStore& store)
{
    EvaluationPage page;
    if (!store.hasKey(kLottoKey))
        return page;
    // openKey would create the key; the store is const, so read a copy.
    SettingsStore copy = store;
    page.host = settings::valueOrFallback(copy.openKey(kLottoKey), settings::at(kValueName)).toString();
    return page;
}

void EvaluationPage::save(SettingsStore& store) const
{
    settings::write(store.openKey(kLottoKey), kValueName, host);
}

QString EvaluationPage::address() const
{
    QString base = host;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + kPage;
}

bool EvaluationPage::reachableFromElsewhere() const
{
    const QString name = QUrl::fromUserInput(host.trimmed()).host().toLower();
    static const QRegularExpression loopback(QStringLiteral(
        "^(localhost|.*\\.localhost|127\\.\\d+\\.\\d+\\.\\d+|::1|(0+:){7}0*1|::ffff:127\\..*)$"));
    return !name.isEmpty() && !loopback.match(name).hasMatch();
}

QString evaluationQuery(const TipFieldTexts& fields)
{
    QStringList pairs;
    pairs.reserve(84);
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 6; ++c)
            pairs << QStringLiteral("Z%1_%2=").arg(r + 1).arg(c + 1) +
                         QString::fromLatin1(QUrl::toPercentEncoding(fields[r][c].trimmed()));
    return pairs.join(QLatin1Char('&'));
}

TipMailText composeTipMail(const TipFieldTexts& fields, const QDate& today, const EvaluationPage& page)
{
    TipMailText mail;
    mail.subject = uiText("mail.subject").arg(today.toString(QStringLiteral("dd.MM.yyyy")));
    QStringList lines;
    for (const auto& row : fields) {
        if (row[0].trimmed().isEmpty())
            continue;
        QStringList numbers;
        for (const QString& f : row)
            numbers << f.trimmed();
        lines << numbers.join(QLatin1Char(','));
    }
    if (page.reachableFromElsewhere()) {
        lines << QStringLiteral(" ") << QStringLiteral(" ") << uiText("mail.link_caption");
        lines << page.address() + QLatin1Char('?') + evaluationQuery(fields);
    } else {
        mail.linkLeftOut = true;
    }
    mail.body = lines.join(QLatin1Char('\n'));
    return mail;
}

QString htmlFromText(const QString& text)
{
    // The text is shown as text: a "<" of the user's must not open a tag.
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    QString html = QStringLiteral("<html><body>") + escaped + QStringLiteral("</body></html>");
    html.replace(QLatin1Char('\n'), QStringLiteral("\n<br>"));
    html.replace(QLatin1Char(' '), QStringLiteral(" &nbsp;"));
    return html;
}

} // namespace tw::exchange
