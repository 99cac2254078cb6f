// Writers of one draw file that meet: two command-line updates started at
// once and a storm of uploads to a service that stores into the same file.
// Without the lock beside the file each wrote its own version of what it
// had read, and draws went missing, doubled or out of date order.
#include "draws/service_process.h"

#include "core/http_client.h"
#include "draws/draw_file.h"
#include "draws/draw_maintenance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace tw;

TEST(ConcurrentWriters, TwoUpdatesAndAnUploadStormGiveExactlyTheHistory)
{
    test::TempHome home;
    const QString bundledPath = QDir(test::assetDir()).filePath(QStringLiteral("Zahlen08.dat.bundled"));
    auto bundled = draws::readDrawFile(bundledPath);
    ASSERT_TRUE(bundled.ok());
    const int total = bundled->size();
    ASSERT_GT(total, 600);
    // The target lacks the newest 567 draws. The updates can fetch the
    // older 367 of them; the newest 200 come only by upload, so a batch of
    // the updates written over an upload (or the other way round) loses
    // draws that no later writer brings back.
    const int kept = total - 567;
    const int uploaded = 200;
    const auto at = [&](int i) { return bundled->records.begin() + i; };
    const std::vector<draws::DrawRecord> local(at(0), at(kept));
    const std::vector<draws::DrawRecord> known(at(0), at(total - uploaded));

    const QString source = home.file(QStringLiteral("source.dat"));
    const QString target = home.file(QStringLiteral("Zahlen08.dat"));
    ASSERT_TRUE(draws::writeDrawFile(source, known));
    ASSERT_TRUE(draws::writeDrawFile(target, local));
    test::ServiceProcess sourceService({QStringLiteral("--draws"), source});
    test::ServiceProcess uploadService(
        {QStringLiteral("--draws"), target, QStringLiteral("--accept-uploads")});
    ASSERT_TRUE(sourceService.running());
    ASSERT_TRUE(uploadService.running());

    const QString today = formatShortDate(bundled->records.back().day());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path()); // no user settings
    std::vector<std::unique_ptr<QProcess>> updates;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->start(QDir(test::binDir()).filePath(QStringLiteral("tippwerk-cli")),
                 {QStringLiteral("update"), QStringLiteral("--file"), target, QStringLiteral("--host"),
                  sourceService.url(), QStringLiteral("--today"), today});
        updates.push_back(std::move(p));
    }
    // Both updates have read where to start once they ask for a day; the
    // uploads begin then, while the updates fetch.
    std::vector<QByteArray> outputs(updates.size());
    for (size_t i = 0; i < updates.size(); ++i) {
        while (!outputs[i].contains("Loading") && updates[i]->waitForReadyRead(30000))
            outputs[i] += updates[i]->readAllStandardOutput();
        ASSERT_TRUE(outputs[i].contains("Loading")) << "update " << i << " did not start";
    }

    std::atomic<int> refused{0};
    std::atomic<int> sent{0};
    std::vector<std::thread> senders;
    for (int s = 0; s < 4; ++s) {
        senders.emplace_back([&, s] {
            HttpFetch fetch = HttpClient::sessionFetcher();
            for (int i = total - uploaded + s; i < total; i += 4) {
                const auto answer = fetch(draws::uploadRequest(bundled->records[static_cast<size_t>(i)],
                                                               draws::isSecondDrawOfDate(bundled->records, i),
                                                               uploadService.url(), ProxySettings{}));
                ++sent;
                if (!answer || answer->status != 200 || answer->body != "OK")
                    ++refused;
            }
        });
    }
    for (auto& t : senders)
        t.join();
    int added = 0;
    for (size_t i = 0; i < updates.size(); ++i) {
        ASSERT_TRUE(updates[i]->waitForFinished(120000));
        EXPECT_EQ(updates[i]->exitCode(), 0) << updates[i]->readAllStandardError().toStdString();
        outputs[i] += updates[i]->readAllStandardOutput();
        const QStringList lines = QString::fromUtf8(outputs[i]).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        added += lines.last().section(u' ', 0, 0).toInt();
    }

    EXPECT_EQ(sent.load(), uploaded);
    EXPECT_EQ(refused.load(), 0) << "an upload was answered with anything but OK";
    EXPECT_EQ(added, 567 - uploaded) << "the two updates together added each fetched draw once";
    QFile a(target), b(bundledPath);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(a.readAll() == b.readAll()) << "the draw file is not the bundled history byte for byte";
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".lock"))) << "a lock was left behind";
}
