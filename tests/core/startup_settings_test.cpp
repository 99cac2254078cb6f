#include "core/startup_settings.h"

#include <gtest/gtest.h>

using namespace tw;

namespace {

const DayCount kToday = dayCount(2026, 10, 8);

SettingsStore::Key keyWith(const std::function<void(SettingsStore::Key&)>& fill)
{
    SettingsStore store;
    SettingsStore::Key& key = store.openKey(kLottoKey);
    fill(key);
    return key;
}

} // namespace

// A stored value goes through the rules a start of the program applies to
// it in the controls, so a reader without the window sees the same values.
TEST(StartupSettings, StoredValuesAsTheStartLeavesThem)
{
    struct Case
    {
        const char* what;
        std::function<void(SettingsStore::Key&)> fill;
        std::function<void(const StartupSettings&)> check;
    };
    const Case cases[] = {
        {"both draw days unchecked: both checked",
         [](auto& k) {
             k.writeBool("Chekcbox16", false);
             k.writeBool("Chekcbox17", false);
         },
         [](const StartupSettings& s) {
             EXPECT_TRUE(s.checkBox(16));
             EXPECT_TRUE(s.checkBox(17));
         }},
        {"one day unchecked stays so", [](auto& k) { k.writeBool("Chekcbox17", false); },
         [](const StartupSettings& s) {
             EXPECT_TRUE(s.checkBox(16));
             EXPECT_FALSE(s.checkBox(17));
         }},
        {"a spinner position outside its range is clamped, a missing one is the fresh position",
         [](auto& k) {
             k.writeInteger("UpDown7", 0);
             k.writeInteger("UpDown8", 99);
         },
         [](const StartupSettings& s) {
             EXPECT_EQ(s.upDown(7), 1);
             EXPECT_EQ(s.upDown(8), 14);
             EXPECT_EQ(s.upDown(19), 1);
             EXPECT_EQ(s.upDown(1), 50);
         }},
        {"a value of another kind keeps the default",
         [](auto& k) {
             k.writeString("UpDown8", "7");
             k.writeString("Chekcbox36", "0");
         },
         [](const StartupSettings& s) {
             EXPECT_EQ(s.upDown(8), 12);
             EXPECT_TRUE(s.checkBox(36));
         }},
        {"a statistics start within the last week is the first draw; two weeks ago is kept",
         [](auto& k) { k.writeDate("DateTimePicker2", kToday - 1); },
         [](const StartupSettings& s) { EXPECT_EQ(s.statisticsStart(), kFirstDrawDay); }},
        {"two weeks ago", [](auto& k) { k.writeDate("DateTimePicker2", kToday - 14); },
         [](const StartupSettings& s) { EXPECT_EQ(s.statisticsStart(), kToday - 14); }},
        {"no statistics start", [](auto&) {},
         [](const StartupSettings& s) { EXPECT_EQ(s.statisticsStart(), kFirstDrawDay); }},
        {"no radio index stored: the group's default", [](auto&) {},
         [](const StartupSettings& s) {
             EXPECT_EQ(s.radioIndex("RadioGroup1", 3), 0);
             EXPECT_EQ(s.radioIndex("RadioGroup2", 5), 3);
         }},
        {"a radio index outside the items selects nothing",
         [](auto& k) {
             k.writeInteger("RadioGroup1", 3);
             k.writeInteger("RadioGroup2", 4);
         },
         [](const StartupSettings& s) {
             EXPECT_EQ(s.radioIndex("RadioGroup1", 3), -1);
             EXPECT_EQ(s.radioIndex("RadioGroup2", 5), 4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SettingsStore::Key key = keyWith(c.fill);
        c.check(StartupSettings(key, kToday));
    }
}
