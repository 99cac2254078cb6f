#pragma once

// A whole program on a temporary Home with a small draw file of known draws,
// and dialogs that answer themselves and remember what they were asked.
#include "draws/draw_file.h"
#include "draws/ui/draw_database_actions.h"
#include "program_fixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tw::test {

class RecordingDialogs : public tw::ui::Dialogs
{
public:
    struct Message
    {
        QMessageBox::Icon icon;
        QString text;
    };

    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        messages.push_back({icon, text});
        return QMessageBox::Ok;
    }
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return openSucceeds;
    }

    std::vector<Message> messages;
    QList<QUrl> opened;
    bool openSucceeds = true; // false: no program on the desktop takes the file
};

inline draws::DrawRecord draw(DayCount day, std::array<std::uint8_t, 6> numbers, int zusatzzahl,
                              int superzahl, std::array<std::uint8_t, 7> spiel77 = {},
                              std::array<std::uint8_t, 6> super6 = {})
{
    draws::DrawRecord r;
    r.date = day;
    r.numbers = numbers;
    r.zusatzzahl = static_cast<std::uint8_t>(zusatzzahl);
    r.superzahl = static_cast<std::uint8_t>(superzahl);
    r.spiel77 = spiel77;
    r.super6 = super6;
    return r;
}

// Both sides of the end of the Zusatzzahl, Saturdays and Wednesdays, the
// last record a Wednesday.
inline std::vector<draws::DrawRecord> smallHistory()
{
    return {
        draw(dayCount(2013, 4, 27), {4, 5, 7, 8, 9, 10}, 6, 3, {7, 6, 5, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}),
        draw(dayCount(2013, 5, 1), {9, 12, 15, 16, 22, 28}, 5, 9, {0, 1, 2, 3, 4, 5, 6}, {9, 8, 7, 6, 5, 4}),
        draw(dayCount(2013, 5, 4), {4, 5, 7, 8, 9, 10}, 6, 3, {7, 6, 5, 4, 5, 6, 7}, {1, 1, 1, 1, 1, 1}),
        draw(dayCount(2013, 5, 8), {11, 12, 13, 14, 15, 16}, 1, 0, {1, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}),
        draw(dayCount(2013, 6, 1), {4, 5, 6, 7, 8, 9}, 1, 3, {1, 2, 3, 4, 5, 6, 0}, {2, 3, 4, 5, 6, 7}),
        draw(dayCount(2013, 6, 5), {20, 21, 22, 23, 24, 25}, 2, 1, {3, 3, 3, 3, 3, 3, 3}, {4, 4, 4, 4, 4, 4}),
    };
}

class DrawProgram : public ProgramTest
{
protected:
    QString drawFile() const { return home.file(draws::kDrawFileName); }

    void writeDraws(const std::vector<draws::DrawRecord>& records)
    {
        ASSERT_TRUE(draws::writeDrawFile(drawFile(), records).ok());
    }

    // Starts the program on the draw file written before, or on the bundled
    // history and payouts; the start-up sequence runs on the first show and
    // ends with the draw search at today.
    void start(bool bundled = false)
    {
        app::ui::Program::Options o = programOptions(home, dayCount(2026, 12, 24),
                                                     bundled ? Bundled::HistoryAndPayouts : Bundled::Nothing);
        o.fetch = fetch;
        startProgram(&dialogs, std::move(o));
        ASSERT_TRUE(form().f.checkEnabled);
    }

    QString label(const char* name) const { return form().ctl<QLabel>(QString::fromLatin1(name))->text(); }
    void click(const char* button) const
    {
        form().ctl<QAbstractButton>(QString::fromLatin1(button))->click();
    }

    // "Tipps prüfen" for a picked day.
    void showDay(int year, int month, int day) const
    {
        form().ctl<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(QDate(year, month, day));
        click("SpeedButton5");
    }

    RecordingDialogs dialogs;
    // The number service as the program reaches it: none (unless a test
    // hands in a fetch of its own).
    HttpFetch fetch = [](const HttpRequest&) -> Result<HttpResponse> { return Error{"offline"}; };
};

} // namespace tw::test
