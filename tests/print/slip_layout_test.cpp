#include "print/slip_layout.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tw;
using namespace tw::print;

namespace {

TipGrid gridWithRows(std::initializer_list<int> rows)
{
    TipGrid g;
    for (int row : rows)
        g.numbers[row] = {1, 2, 3, 4, 5, 49};
    return g;
}

SlipPrintInput inputFor(int kind)
{
    SlipPrintInput in;
    in.kind = kind;
    if (kind != kCustomSlipKind) {
        in.oben = builtInSlipKind(kind).oben;
        in.links = builtInSlipKind(kind).links;
    }
    return in;
}

} // namespace

// Cross formulas: wrong block steps, the column squeeze of columns 5..7 or
// the turned blocks of the third layout put crosses into the wrong boxes.
TEST(CrossPosition, FormulasOfTheThreeLayouts)
{
    struct Case
    {
        int kind;
        SlipLayout layout;
        int box;
        int number;
        PagePoint expected;
    };
    const Case cases[] = {
        // Kind 0 at its default offsets (52, 62): the examples of the slip.
        {0, SlipLayout::Blocks6x2, 0, 1, {62, 52}},
        {0, SlipLayout::Blocks6x2, 0, 49, {155, 148}},
        {0, SlipLayout::Blocks6x2, 1, 1, {62, 180}},
        {0, SlipLayout::Blocks6x2, 2, 1, {174, 52}},
        {0, SlipLayout::Blocks6x2, 0, 5, {62 + 64 - 1, 52}},
        {0, SlipLayout::Blocks6x2, 0, 6, {62 + 80 - 2, 52}},
        // Kind 2: negative block correction, E only on the second block row.
        {2, SlipLayout::Blocks6x2, 1, 49, {152, 252}},
        {2, SlipLayout::Blocks6x2, 3, 1, {71 + 99, 38 + 111 + 7}},
        // Kind 1 with the one-line layout.
        {1, SlipLayout::Rows49x1, 2, 49, {741, 83}},
        {1, SlipLayout::Rows49x1, 0, 1, {21, 47}},
        // Kind 10: blocks turned, numbers run upwards, three block rows.
        {10, SlipLayout::Blocks3x5, 0, 1, {140, 314}},
        {10, SlipLayout::Blocks3x5, 0, 7, {140, 230}},
        {10, SlipLayout::Blocks3x5, 4, 43, {351, 205}},
        {10, SlipLayout::Blocks3x5, 2, 1, {140, 314 - 196 - 22}},
    };
    for (const Case& c : cases) {
        const SlipKind& k = builtInSlipKind(c.kind);
        const Geometry g{c.layout, k.w, k.h, k.f, k.e};
        EXPECT_EQ(crossPosition(g, k.oben, k.links, c.box, c.number), c.expected)
            << "kind " << c.kind << " box " << c.box << " number " << c.number;
    }
}

// Box index: empty rows must not take a block, rows 13/14 go on past twelve.
TEST(SlipLayout, FilledRowsCloseUpIntoBoxes)
{
    struct Case
    {
        std::initializer_list<int> rows; // 0-based rows that are filled
        int row;
        PagePoint firstCross; // number 1 of that row, kind 0
    };
    const Case cases[] = {
        {{0, 1, 2}, 0, {62, 52}},
        {{0, 1, 2}, 1, {62, 180}},
        {{0, 1, 2}, 2, {174, 52}},
        {{1}, 1, {62, 180}},    // row 1 empty: row 2 in box 1
        {{1, 3}, 3, {174, 52}}, // row 3 empty: row 4 in box 2
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 12, {62 + 6 * 112, 52}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 13, {62 + 6 * 112, 180}},
        {{12}, 12, {62, 180}}, // only row 13: box 1
    };
    for (const Case& c : cases) {
        PositioningValues pos = PositioningValues::defaults();
        SlipPageState page;
        SlipPrintInput in = inputFor(0);
        in.grid = gridWithRows(c.rows);
        ASSERT_TRUE(layoutSlip(in, pos, page).ok());
        const PageLabel& l = page.crosses[c.row][0];
        EXPECT_EQ(l.caption, "x");
        EXPECT_EQ((PagePoint{l.left, l.top}), c.firstCross) << "row " << c.row + 1;
    }
}

// Captions are renewed on every print: a cross of an earlier print must not
// survive into one where its field is empty.
TEST(SlipLayout, EmptyFieldsClearOldCrosses)
{
    PositioningValues pos = PositioningValues::defaults();
    SlipPageState page;
    SlipPrintInput in = inputFor(0);
    in.spiel77 = in.super6 = in.glueck = GameState::Grey;
    in.grid = gridWithRows({0, 1});
    ASSERT_TRUE(layoutSlip(in, pos, page).ok());
    in.grid.numbers[1] = {};
    in.grid.numbers[0][3] = 0;
    ASSERT_TRUE(layoutSlip(in, pos, page).ok());
    EXPECT_EQ(page.crosses[0][3].caption, "");
    EXPECT_EQ(page.crosses[1][0].caption, "");
    EXPECT_EQ(printedMarks(page).size(), 5u); // five crosses, no day, all games grey
}

// Day and game boxes: one cross for both days, none for a grey game, never a
// Glücksspirale cross on slips without those boxes.
TEST(SlipLayout, AdditionalBoxes)
{
    struct Case
    {
        const char* what;
        int kind;
        bool sa, mi;
        GameState s77, s6, gs;
        std::vector<std::pair<const char*, PagePoint>> marks; // offsets from (Links, Oben)
    };
    using G = GameState;
    const Case cases[] = {
        {"both days share a box", 0, true, true, G::Grey, G::Grey, G::Grey, {{"Samstag", {365, 273}}}},
        {"Saturday alone", 0, true, false, G::Grey, G::Grey, G::Grey, {{"Samstag", {365, 303}}}},
        {"Wednesday alone", 0, false, true, G::Grey, G::Grey, G::Grey, {{"Mittwoch", {365, 287}}}},
        {"no day", 0, false, false, G::Grey, G::Grey, G::Grey, {}},
        {"yes boxes",
         0,
         false,
         false,
         G::Checked,
         G::Checked,
         G::Checked,
         {{"Spiel77Ja", {125, 303}}, {"Super6", {15, 303}}, {"Glueck", {253, 303}}}},
        {"no boxes",
         0,
         false,
         false,
         G::Unchecked,
         G::Unchecked,
         G::Unchecked,
         {{"Spiel77Nein", {175, 303}}, {"Super6nein", {48, 303}}, {"GlueckNein", {301, 303}}}},
        {"kind 1 has no lottery-spiral boxes", 1, false, false, G::Grey, G::Grey, G::Checked, {}},
        {"kind 3 has no lottery-spiral boxes", 3, false, false, G::Grey, G::Grey, G::Unchecked, {}},
        {"kind 9 has no lottery-spiral boxes", 9, false, false, G::Grey, G::Grey, G::Checked, {}},
        {"kind 14 has no lottery-spiral boxes", 14, false, false, G::Grey, G::Grey, G::Unchecked, {}},
        {"kind 10 boxes above the slip offset",
         10,
         true,
         false,
         G::Unchecked,
         G::Checked,
         G::Checked,
         {{"Samstag", {437, 44}},
          {"Spiel77Nein", {622, -11}},
          {"Super6", {622, -40}},
          {"Glueck", {622, -216}}}},
        {"kind 5 days", 5, true, true, G::Grey, G::Grey, G::Grey, {{"Samstag", {187, 257}}}},
    };
    for (const Case& c : cases) {
        PositioningValues pos = PositioningValues::defaults();
        SlipPageState page;
        SlipPrintInput in = inputFor(c.kind);
        in.samstag = c.sa;
        in.mittwoch = c.mi;
        in.spiel77 = c.s77;
        in.super6 = c.s6;
        in.glueck = c.gs;
        ASSERT_TRUE(layoutSlip(in, pos, page).ok());
        std::vector<std::pair<QString, PagePoint>> got, want;
        for (const PrintedMark& m : printedMarks(page))
            got.emplace_back(m.labelName, PagePoint{m.at.left - in.links, m.at.top - in.oben});
        for (const auto& [name, at] : c.marks)
            want.emplace_back(QString::fromLatin1(name), at);
        std::sort(got.begin(), got.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::sort(want.begin(), want.end(), [](auto& a, auto& b) { return a.first < b.first; });
        EXPECT_EQ(got, want) << c.what;
    }
}

// Write-back: every kind but 13 leaves its geometry in the positioning
// window so the custom kind starts from it; 13 must leave it alone.
TEST(SlipLayout, WriteBackIntoPositioning)
{
    PositioningValues pos = PositioningValues::defaults();
    SlipPageState page;
    SlipPrintInput in = inputFor(13);
    ASSERT_TRUE(layoutSlip(in, pos, page).ok());
    EXPECT_EQ(pos, PositioningValues::defaults());

    in = inputFor(0);
    in.samstag = in.mittwoch = true;
    ASSERT_TRUE(layoutSlip(in, pos, page).ok());
    EXPECT_EQ(pos.edit[1], "16");  // H
    EXPECT_EQ(pos.edit[2], "16");  // W
    EXPECT_EQ(pos.edit[3], "0");   // F
    EXPECT_EQ(pos.edit[4], "16");  // E
    EXPECT_EQ(pos.edit[5], "303"); // Spiel 77 ja, Oben
    EXPECT_EQ(pos.edit[6], "125"); // Spiel 77 ja, Links
    EXPECT_EQ(pos.edit[11], "48"); // Super 6 nein, Links
    EXPECT_EQ(pos.edit[12], "303");
    EXPECT_EQ(pos.edit[21], "273"); // Sa/Mi pair
    EXPECT_EQ(pos.edit[23], "365");
    EXPECT_EQ(pos.edit[19], "449"); // single day fields untouched with both days
    EXPECT_EQ(pos.edit[14], "schein.jpg");

    // Kind 3 has no lottery-spiral boxes: their parked offsets are written too.
    in = inputFor(3);
    ASSERT_TRUE(layoutSlip(in, pos, page).ok());
    EXPECT_EQ(pos.edit[18], "297");
    EXPECT_EQ(pos.edit[16], "250");
    EXPECT_EQ(pos.edit[17], "280"); // Samstag alone, Oben
    EXPECT_EQ(pos.edit[19], "415");
}

// The custom kind prints from the positioning values, reproduces the last
// built-in kind it was written from, and stops on a value that is no number.
TEST(SlipLayout, CustomKind)
{
    PositioningValues pos = PositioningValues::defaults();
    SlipPageState page;
    SlipPrintInput in = inputFor(0);
    in.grid = gridWithRows({0, 1, 2});
    in.samstag = true;
    in.spiel77 = GameState::Checked;
    ASSERT_TRUE(layoutSlip(in, pos, page).ok());
    const auto builtIn = printedMarks(page);

    SlipPageState custom;
    SlipPrintInput c = in;
    c.kind = kCustomSlipKind;
    ASSERT_TRUE(layoutSlip(c, pos, custom).ok());
    const auto fromPositioning = printedMarks(custom);
    ASSERT_EQ(fromPositioning.size(), builtIn.size());
    for (std::size_t i = 0; i < builtIn.size(); ++i) {
        EXPECT_EQ(fromPositioning[i].labelName, builtIn[i].labelName);
        EXPECT_EQ(fromPositioning[i].at, builtIn[i].at) << builtIn[i].labelName;
    }

    // Both days with an empty Sa/Mi field: each day keeps its own box.
    PositioningValues d = PositioningValues::defaults();
    c.samstag = c.mittwoch = true;
    ASSERT_TRUE(layoutSlip(c, d, custom).ok());
    EXPECT_EQ(custom.box(BoxLabel::Saturday).left, c.links + 449);
    EXPECT_EQ(custom.box(BoxLabel::Wednesday).left, c.links + 545);
    d.edit[21] = "200";
    d.edit[23] = "300";
    ASSERT_TRUE(layoutSlip(c, d, custom).ok());
    EXPECT_EQ(custom.box(BoxLabel::Wednesday).left, c.links + 300);
    EXPECT_EQ(custom.box(BoxLabel::Saturday).top, c.oben + 200);

    // A value that is no whole number ends the print before any cross moves.
    d.edit[2] = "1x";
    SlipPageState before = custom;
    c.grid = gridWithRows({5});
    const Status st = layoutSlip(c, d, custom);
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error().message, notAnIntegerMessage("1x"));
    EXPECT_EQ(custom.crosses, before.crosses);
}

// Picture names: kind 0 and the numbered kinds, the custom kind's own file.
TEST(SlipLayout, PictureNames)
{
    EXPECT_EQ(slipPictureName(0, {}), "schein.jpg");
    EXPECT_EQ(slipPictureName(7, {}), "schein7.jpg");
    EXPECT_EQ(slipPictureName(14, {}), "schein14.jpg");
    EXPECT_EQ(slipPictureName(15, "eigener.jpg"), "eigener.jpg");
    EXPECT_EQ(slipKindCaptions().size(), kSlipKindCount);
    EXPECT_EQ(slipKindCaptions().at(15), "Selbst definierte Positionierung");
}
