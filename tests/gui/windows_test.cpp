// The program's windows: created in program order, owned by the program,
// each with the controls that start-up and shutdown read and write.
#include "app/ui/windows.h"
#include "print/ui/print_settings_dialog.h"
#include "print/ui/printer_layer.h"
#include "print/ui/slip_positioning.h"
#include "shell/ui/main_window.h"
#include "shell/ui/widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(Windows, AreCreatedInProgramOrderWithTheirCaptions)
{
    const auto windows = tw::app::ui::createWindows();
    const std::pair<const char*, const char*> expected[] = {
        {"Form1", "Vorlanzs Tippwerk  6 aus 49 Deutschland"},
        {"Form5", "Druckeeinstellungen für den Lottoschein"},
        {"Form3", "Zahlen der Ziehung eingeben"},
        {"Form4", "Druck des Lottoscheines"},
        {"Form6", "Welche Zahlen für die Berechnung"},
        {"Form8", "Positionierung des Scheindruckes"},
        {"MailerForm", "Vorlanzs Tippwerk Email-Client"},
        {"VKSForm", "Script für Zahlenübergabe auswählen!"},
    };
    const QList<QWidget*> order = windows->inCreationOrder();
    ASSERT_EQ(order.size(), int(std::size(expected)));
    for (int i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(order[i]->objectName(), QLatin1String(expected[i].first));
        EXPECT_EQ(order[i]->windowTitle(), QString::fromUtf8(expected[i].second));
        EXPECT_EQ(order[i]->parentWidget(), nullptr) << "owned by the program, not by the main window";
        if (i > 0) {
            // The slip page is a print surface, every other window a dialog.
            if (order[i]->objectName() != QLatin1String("Form4")) {
                EXPECT_TRUE(qobject_cast<QDialog*>(order[i]));
            }
        }
    }
    EXPECT_EQ(windows->form1->windows(), windows.get());
}

// Start-up restores the custom slip geometry into these fields by name;
// a wrong default misplaces every cross of a first custom print.
TEST(Windows, PositioningWindowHoldsTheCustomSlipGeometry)
{
    tw::print::ui::TForm8 form;
    const std::pair<int, const char*> defaults[] = {
        {1, "14"},   {2, "14"},          {3, "3"},    {4, "0"},    {5, "258"},  {6, "162"},
        {7, "258"},  {8, "204"},         {9, "258"},  {10, "285"}, {11, "325"}, {12, "258"},
        {13, "216"}, {14, "schein.jpg"}, {15, "545"}, {16, "258"}, {17, "216"}, {18, "285"},
        {19, "449"}, {20, "325"},        {21, ""},    {22, "258"}, {23, ""},
    };
    for (const auto& [n, text] : defaults) {
        auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n));
        ASSERT_NE(edit, nullptr) << n;
        EXPECT_EQ(edit->text(), QLatin1String(text)) << n;
    }
    auto* layout = form.findChild<tw::ui::RadioGroup*>(QStringLiteral("RadioGroup1"));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->items().size(), 3);
    EXPECT_EQ(layout->itemIndex(), 0);
}

TEST(Windows, PrintSettingsHoldPaperFontPrinterAndGames)
{
    tw::print::ui::PrinterLayer printers;
    tw::print::ui::TForm5 form(&printers, nullptr);
    EXPECT_NE(form.findChild<QComboBox*>(QStringLiteral("ComboBox1")), nullptr);
    auto* font = form.findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->text(), QStringLiteral("Schriftart"));
    EXPECT_NE(form.findChild<QWidget*>(QStringLiteral("Button1")), nullptr);
    const std::pair<const char*, const char*> games[] = {
        {"CheckBox3", "Spiel 77"}, {"CheckBox4", "Super 6"}, {"CheckBox6", "Glücksspirale"}};
    for (const auto& [name, caption] : games) {
        auto* box = form.findChild<QCheckBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(), QString::fromUtf8(caption));
        EXPECT_TRUE(box->isTristate()) << "grey means neither box is crossed";
    }
    auto* kinds = form.findChild<tw::ui::RadioGroup*>(QStringLiteral("RadioGroup1"));
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->items().size(), 16);
    EXPECT_EQ(kinds->items().last(), QStringLiteral("Selbst definierte Positionierung"));
    for (int i = 3; i <= 9; ++i) {
        auto* ud = tw::ui::UpDown::find(&form, QStringLiteral("UpDown%1").arg(i));
        ASSERT_NE(ud, nullptr) << i;
        EXPECT_EQ(ud->max(), 9);
    }
}

} // namespace
