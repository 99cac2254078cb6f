#pragma once

#include "core/result.h"
#include "core/tip_grid.h"
#include "print/slip_kind.h"

#include <QString>

#include <array>
#include <vector>

namespace tw::print {

// The values of the positioning window ("Selbst definierte Positionierung"):
// the layout choice and the texts of Edit1..Edit23 (index = edit number,
// index 0 unused). Texts, because the user types them; they are parsed when
// a slip is printed.
struct PositioningValues
{
    int layout = 0;
    std::array<QString, 24> edit;

    static PositioningValues defaults();
    bool operator==(const PositioningValues&) const = default;
};

// Edit numbers of one additional box in the positioning window.
struct PositioningFields
{
    int oben;
    int links;
};

// The eight additional boxes of the page, in this order; boxLabelName gives
// the page label that shows each.
enum class BoxLabel { Saturday, Wednesday, Spiel77Yes, Spiel77No, Super6Yes, Super6No, GlueckYes, GlueckNo };
inline constexpr int kBoxLabelCount = 8;
QString boxLabelName(BoxLabel label);
// The positioning fields of a box (the days alone; see kSaMiFields for both days).
PositioningFields positioningFields(BoxLabel label);
inline constexpr PositioningFields kSaMiFields{21, 23};

// The three states of a game check box.
enum class GameState { Unchecked, Checked, Grey };

struct SlipPrintInput
{
    int kind = 0;
    int oben = 0;
    int links = 0;
    bool samstag = false;
    bool mittwoch = false;
    GameState spiel77 = GameState::Unchecked;
    GameState super6 = GameState::Unchecked;
    GameState glueck = GameState::Unchecked;
    bool showPicture = false;
    TipGrid grid;
};

// One absolutely placed label of the page. It prints when it is enabled and
// its caption is "x".
struct PageLabel
{
    int left = 0;
    int top = 0;
    bool enabled = true;
    QString caption;
    bool prints() const { return enabled && !caption.isEmpty(); }
    bool operator==(const PageLabel&) const = default;
};

// Size of every label on the page.
inline constexpr int kLabelWidth = 8;
inline constexpr int kLabelHeight = 17;

// Picture rectangle of the page.
inline constexpr int kPictureLeft = 8;
inline constexpr int kPictureTop = 4;
inline constexpr int kPictureWidth = 777;
inline constexpr int kPictureHeight = 429;

// The print page between prints: labels keep their places and captions
// from one print to the next, as the page of the window does.
struct SlipPageState
{
    // crosses[row][column] is "QRLabel" + tipFieldNumber(row, column).
    std::array<std::array<PageLabel, TipGrid::kColumns>, TipGrid::kRows> crosses{};
    std::array<PageLabel, kBoxLabelCount> boxes{};
    bool pictureEnabled = false;
    QString pictureName;

    SlipPageState();
    PageLabel& box(BoxLabel label) { return boxes[static_cast<int>(label)]; }
    const PageLabel& box(BoxLabel label) const { return boxes[static_cast<int>(label)]; }
};

struct Geometry
{
    SlipLayout layout = SlipLayout::Blocks6x2;
    int w = 0, h = 0, f = 0, e = 0;
};

struct PagePoint
{
    int left = 0;
    int top = 0;
    bool operator==(const PagePoint&) const = default;
};

// Top-left corner of the box of number n (1..49) in tip box b.
PagePoint crossPosition(const Geometry& g, int oben, int links, int box, int number);

// Places everything of one print on the page: enabled flags, the geometry of
// the kind, the picture, the write-back into the positioning values (every
// kind but 13) and the crosses of the tips. A positioning value that is not
// a whole number ends the operation with the parser's message; the page then
// keeps what was set before the failing step.
Status layoutSlip(const SlipPrintInput& input, PositioningValues& positioning, SlipPageState& page);

// One printed mark: where and which label.
struct PrintedMark
{
    QString labelName;
    PagePoint at;
};
std::vector<PrintedMark> printedMarks(const SlipPageState& page);

// The message of the whole-number parser for a text that is not one.
QString notAnIntegerMessage(const QString& text);

} // namespace tw::print
