#include "draws/service_process.h"
#include "print/glueck_service.h"
#include "support/test_support.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::print;

// The check against the stand-in service: a listed number is won at the
// depth asked for, an unlisted one is not, and a service that does not
// answer (or answers with an error) is no answer.
TEST(ServiceGlueckChecker, AnswersOfTheService)
{
    test::TempHome home;
    const QString list = home.file("gluecks.txt");
    {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1234567\n");
    }
    test::ServiceProcess service(QStringList{QStringLiteral("--gluecks"), list});
    ASSERT_TRUE(service.running()) << service.errors();
    test::SilentSocket closed(false);

    struct Case
    {
        const char* name;
        QString host;
        SlipDigits digits;
        int level;
        GlueckAnswer expected;
    };
    const Case cases[] = {
        {"whole number listed", service.url(), {1, 2, 3, 4, 5, 6, 7}, 1, GlueckAnswer::Won},
        {"one digit off", service.url(), {1, 2, 3, 4, 5, 6, 8}, 1, GlueckAnswer::NotWon},
        {"last four digits at depth 4", service.url(), {9, 9, 9, 4, 5, 6, 7}, 4, GlueckAnswer::Won},
        {"last four digits at depth 1", service.url(), {9, 9, 9, 4, 5, 6, 7}, 1, GlueckAnswer::NotWon},
        {"error status",
         service.url() + QStringLiteral("nirgends/"),
         {1, 2, 3, 4, 5, 6, 7},
         1,
         GlueckAnswer::Failed},
        {"no answer", closed.url(), {1, 2, 3, 4, 5, 6, 7}, 1, GlueckAnswer::Failed},
    };
    for (const Case& c : cases) {
        ServiceGlueckChecker checker([&c] { return c.host; });
        EXPECT_EQ(checker.check(c.digits, c.level), c.expected) << c.name;
    }
}
