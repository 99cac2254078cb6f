// A settings file written by an earlier version (tests/data/legacy-settings.reg,
// values of every kind changed from the defaults, the script choice and the
// hand-over's own values beside them) loads to the state that version gave
// it (legacy-settings.state): every control, field and reader without the
// window. A value added later (the popularity option) has its default.
#include "draw_program_fixture.h"
#include "stored_settings_state.h"

#include <QFile>

using namespace tw;

namespace {

class LegacySettings : public test::DrawProgram
{
};

TEST_F(LegacySettings, FileOfAnEarlierVersionLoadsToTheSameState)
{
    QDir().mkpath(home.file("config"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TW_TEST_DATA_DIR "/legacy-settings.reg"),
                            home.file("config/settings.reg")));
    QFile::setPermissions(home.file("config/settings.reg"), QFile::ReadOwner | QFile::WriteOwner);
    QFile expectedFile(QStringLiteral(TW_TEST_DATA_DIR "/legacy-settings.state"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(expectedFile.readAll()).split('\n', Qt::SkipEmptyParts);

    writeDraws(test::smallHistory());
    start();
    const QStringList state = test::storedSettingsState(*program, dayCount(2026, 12, 24));
    // As one text, so that a failure shows the lines that differ.
    EXPECT_EQ(state.join('\n').toStdString(), expected.join('\n').toStdString());
}

} // namespace
