// The settings table through the program: every value the close writes is
// put into its control or field, closed, checked in the file and found in
// its holder again after a restart; a fresh start shows the table's
// defaults, so readers without the window see what the window shows.
#include "app/ui/setting_holders.h"
#include "draw_program_fixture.h"
#include "shell/ui/widgets.h"

#include <QComboBox>
#include <QLineEdit>

using namespace tw;
using settings::Holder;
using settings::Kind;
using settings::Setting;

namespace {

class SettingsRoundTrip : public test::DrawProgram
{
protected:
    // Draws before 04.05.2013 only: the Zusatzzahl box stays shown and keeps
    // its check mark.
    void startBeforeTheRuleChange()
    {
        std::vector<draws::DrawRecord> history = test::smallHistory();
        history.resize(2);
        writeDraws(history);
        start();
    }

    const app::ui::StartupContext& context() const { return program->context(); }

    // A value for the setting that differs from what its holder shows now:
    // other check marks, other items, positions inside the ranges that keep
    // the coupled spinners apart, texts unique per row.
    QVariant otherValue(const Setting& s, const app::ui::SettingHolders& holders, int row) const
    {
        const QVariant now = holders.current(s);
        QWidget* root = s.holder == Holder::SlipPositioning ? context().form8 : context().form1;
        if (auto* radio = root->findChild<tw::ui::RadioGroup*>(s.control))
            return (now.toInt() + 1) % int(radio->items().size());
        if (auto* combo = root->findChild<QComboBox*>(s.control))
            return combo->itemText((combo->currentIndex() + 1) % combo->count());
        switch (s.kind) {
        case Kind::Bool:
            // Both draw days unchecked would be checked again at start.
            return s.name == checkBoxValue(17) ? now : QVariant(!now.toBool());
        case Kind::Integer:
            if (s.holder == Holder::Window)
                return now.toInt() + 37;
            if (s.minimum != INT_MIN)
                return now.toInt() == s.minimum + 1 ? s.minimum + 2 : s.minimum + 1;
            if (s.name == kPrintFontColorValue)
                return 0x00204080;
            return now.toInt() + 3;
        case Kind::Date:
            return double(dayCount(2003, 7, 5));
        case Kind::StyleByte:
            return now.toInt() ^ 0x05;
        case Kind::String:
            break;
        }
        if (s.name == kPrintFontNameValue)
            return QStringLiteral("DejaVu Serif");
        // The tip check sorts a row: numbers that rise along it, unique per row.
        for (int r = 1; r <= 14; ++r)
            for (int c = 1; c <= 6; ++c)
                if (s.holder == Holder::MainWindow && form().tipField(r, c)->objectName() == s.control)
                    return QString::number(r * 3 + c);
        return QString::number(row + 100);
    }

    // The values the close writes whose holder this program has. The
    // archive address is stored before its edit is on the window.
    std::vector<const Setting*> writtenAtClose() const
    {
        const app::ui::SettingHolders holders(context());
        std::vector<const Setting*> out;
        for (const Setting& s : settings::table()) {
            if (!s.writtenBy(settings::AtClose))
                continue;
            if (holders.current(s).isValid())
                out.push_back(&s);
            else
                EXPECT_EQ(s.name, kArchiveAddressValue) << "no holder for " << s.name.toStdString();
        }
        return out;
    }
};

TEST_F(SettingsRoundTrip, EveryValueTheCloseWritesComesBack)
{
    startBeforeTheRuleChange();
    std::map<QString, QVariant> expected;
    const std::vector<const Setting*> written = writtenAtClose();
    {
        app::ui::SettingHolders holders(context());
        int row = 0;
        for (const Setting* s : written) {
            const QVariant value = otherValue(*s, holders, row++);
            holders.apply(*s, value);
            expected[s->name] = value;
        }
        holders.resizeWindow();
        for (const Setting* s : written)
            ASSERT_EQ(holders.current(*s), expected[s->name]) << s->name.toStdString() << " took the value";
    }
    form().close();
    program.reset();

    SettingsStore file(home.file("config/settings.reg"));
    ASSERT_TRUE(file.load());
    const SettingsStore::Key& key = file.openKey(kLottoKey);
    for (const Setting* s : written) {
        SCOPED_TRACE(s->name.toStdString());
        EXPECT_EQ(settings::read(key, *s), expected[s->name]);
    }

    startBeforeTheRuleChange();
    const app::ui::SettingHolders holders(context());
    for (const Setting* s : written)
        EXPECT_EQ(holders.current(*s), expected[s->name]) << s->name.toStdString();
}

// A first start shows the table's defaults in the main window, so the
// command line and the hand-over, which read the table, see the same values.
TEST_F(SettingsRoundTrip, AFirstStartShowsTheTableDefaults)
{
    startBeforeTheRuleChange();
    const app::ui::SettingHolders holders(context());
    for (const Setting& s : settings::table()) {
        if (!s.fallback.isValid() || (s.holder != Holder::MainWindow && s.holder != Holder::Program))
            continue;
        SCOPED_TRACE(s.name.toStdString());
        if (s.name == kSlipTopValue || s.name == kSlipLeftValue)
            continue; // the offsets of the chosen slip kind
        if (s.name == kArchiveAddressValue && !holders.current(s).isValid())
            continue; // stored before its edit is on the window
        EXPECT_EQ(holders.current(s), s.fallback);
    }
}

} // namespace
