#include "print/ui/slip_page.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using tw::print::ui::findFileIgnoringCase;

// The slip picture's name is typed in the positioning window: it finds a
// file of Home only, whatever path it tries to name.
TEST(SlipPictureName, StaysInsideTheFolder)
{
    tw::test::TempHome root;
    QDir(root.path()).mkpath(QStringLiteral("Home"));
    const QString home = root.file(QStringLiteral("Home"));
    for (const QString& name : {QStringLiteral("Home/Schein.jpg"), QStringLiteral("aussen.jpg")}) {
        QFile f(root.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct
    {
        QString name;
        QString found;
    } cases[] = {
        {QStringLiteral("Schein.jpg"), QDir(home).filePath(QStringLiteral("Schein.jpg"))},
        {QStringLiteral("SCHEIN.JPG"), QDir(home).filePath(QStringLiteral("Schein.jpg"))},
        {QStringLiteral("../aussen.jpg"), {}},
        {root.file(QStringLiteral("aussen.jpg")), {}},
        {QStringLiteral("..\\aussen.jpg"), {}},
        {QStringLiteral(".."), {}},
        {QStringLiteral("."), {}},
        {QString(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findFileIgnoringCase(home, c.name), c.found) << c.name;
}
