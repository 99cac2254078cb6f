#pragma once

// Shared by the GUI tests of the draw database: the bundled history in
// slices, a dialog seam that answers questions, a recording fetch around the
// real HTTP client, and bounded waits for the update job.
#include "core/http_client.h"
#include "draws/draw_file.h"
#include "shell/ui/dialogs.h"
#include "support/bundled_draws.h"
#include "support/test_support.h"

#include <QDir>
#include <QMutex>
#include <QStringList>
#include <QTest>

#include <vector>

namespace tw::test {

inline const std::vector<draws::DrawRecord>& bundledDraws()
{
    return bundledHistory().records;
}

inline std::vector<draws::DrawRecord> drawsBetween(DayCount from, DayCount to)
{
    std::vector<draws::DrawRecord> out;
    for (const auto& r : bundledDraws())
        if (r.day() >= from && r.day() <= to)
            out.push_back(r);
    return out;
}

inline std::vector<draws::DrawRecord> drawsUpTo(DayCount last)
{
    return drawsBetween(0, last);
}

inline std::vector<draws::DrawRecord> drawsOnDisk(const QString& path)
{
    auto s = draws::readDrawFile(path);
    return s ? s->records : std::vector<draws::DrawRecord>{};
}

// Message boxes are noted; a question gets `yes` as its answer.
struct AnsweringDialogs : tw::ui::Dialogs
{
    struct Shown
    {
        QString title;
        QString text;
        bool question = false;
    };
    bool yes = true;
    std::vector<Shown> shown;

    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton) override
    {
        const bool question = buttons.testFlag(QMessageBox::Yes);
        shown.push_back({title, text, question});
        if (question)
            return yes ? QMessageBox::Yes : QMessageBox::No;
        return QMessageBox::Ok;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& s : shown)
            out << s.text;
        return out;
    }
};

// Installs the answering dialogs for the lifetime of the object.
struct DialogsInstalled
{
    AnsweringDialogs dialogs;
    DialogsInstalled() { tw::ui::setDialogs(&dialogs); }
    ~DialogsInstalled() { tw::ui::setDialogs(nullptr); }
};

// The real client; every request's "Datum" (or "nr") is noted. Runs on the
// update's worker thread, so the list is guarded.
struct RecordingFetch
{
    mutable QMutex mutex;
    QStringList askedList;
    std::function<void(int requestNumber)> beforeAnswer; // on the worker thread

    HttpFetch fetch()
    {
        return [this](const HttpRequest& request) {
            int n = 0;
            {
                QMutexLocker lock(&mutex);
                for (const auto& item : request.query)
                    if (item.key == QLatin1String("Datum") || item.key == QLatin1String("nr"))
                        askedList << item.value;
                n = static_cast<int>(askedList.size());
            }
            auto answer = HttpClient::get(request);
            if (beforeAnswer)
                beforeAnswer(n);
            return answer;
        };
    }
    QStringList asked() const
    {
        QMutexLocker lock(&mutex);
        return askedList;
    }
};

// Processes events until `done` holds; false when it still does not after
// ten seconds.
template <class Pred> bool waitUntil(Pred done)
{
    return QTest::qWaitFor(done, 10000);
}

} // namespace tw::test
