#pragma once

#include "core/service_settings.h"

#include <QDate>
#include <QString>

#include <array>

namespace tw::exchange {

// The texts of the 14 x 6 tip fields as the grid shows them ("" when empty).
using TipFieldTexts = std::array<std::array<QString, 6>, 14>;

// Where the number service renders the evaluation page. Only the host is a
// setting (the evaluation host of the service settings); the page name is
// fixed by the service.
struct EvaluationPage
{
    // The stand-in service as a user runs it on the own machine.
    QString host = kDefaultServiceHost;

    static inline const QString kValueName = kEvaluationHostValue;
    static inline const QString kPage = QStringLiteral("auswerten.asp");

    // Reads the host from the settings store (lotto key); a missing or
    // empty value keeps the default.
    static EvaluationPage load(const SettingsStore& store);
    void save(SettingsStore& store) const;

    // host + "auswerten.asp", with exactly one "/" between them.
    QString address() const;
    // Whether a recipient on another computer can open the page: a host on
    // this computer's loopback (the stand-in's default 127.0.0.1, localhost,
    // ::1) or no host at all cannot be reached from there.
    bool reachableFromElsewhere() const;
};

struct TipMailText
{
    QString subject;
    QString body;
    // The evaluation host is this computer: the mail carries no link a
    // recipient could not open, and the mail window says why.
    bool linkLeftOut = false;
};

// "Z1_1=..&Z1_2=..&...&Z14_6=..": all 84 pairs in row and position order,
// empty fields with empty values. Values are percent-encoded so that a
// stray character in a field cannot change the query.
QString evaluationQuery(const TipFieldTexts& fields);

// Subject with today's date, one line per row whose first field is filled,
// then two lines of one blank, the link caption and the evaluation link --
// the link only when the page is reachable from elsewhere.
TipMailText composeTipMail(const TipFieldTexts& fields, const QDate& today, const EvaluationPage& page);

// "Text in HTML übernehmen": wraps the text in html/body tags, then every
// line feed becomes a line feed and "<br>", every blank a blank and "&nbsp;".
// "&", "<" and ">" of the text are escaped first.
QString htmlFromText(const QString& text);

} // namespace tw::exchange
