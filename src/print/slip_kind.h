#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tw::print {

// Positions on the slip page are in page units of 1/96 inch from the page's
// top-left corner; a box offset is added to the slip offsets (Links, Oben).
struct BoxOffset
{
    int left = 0;
    int top = 0;
    bool operator==(const BoxOffset&) const = default;
};

enum class SlipLayout {
    Blocks6x2 = 0, // 7x7 blocks in two rows
    Rows49x1 = 1,  // one line of 49 boxes per tip
    Blocks3x5 = 2, // 7x7 blocks turned by 90 degrees, three rows
};

// The additional boxes of a slip kind.
struct SlipBoxes
{
    BoxOffset saMi, sa, mi;
    BoxOffset spiel77Yes, spiel77No, super6Yes, super6No;
    std::optional<BoxOffset> glueckYes, glueckNo; // absent: the slip has no Glücksspirale boxes
};

struct SlipKind
{
    QString caption;
    int oben = 0;
    int links = 0;
    int w = 0, h = 0, f = 0, e = 0;
    // The layout the kind choice sets; absent leaves the current layout.
    std::optional<SlipLayout> layout;
    SlipBoxes boxes;
};

inline constexpr int kSlipKindCount = 16;
// The kind whose geometry comes from the positioning window.
inline constexpr int kCustomSlipKind = 15;
// The kind that never writes its values back into the positioning window.
inline constexpr int kKindWithoutWriteBack = 13;

// Kinds 0..14 (the built-in regional slips); kind must be in that range.
const SlipKind& builtInSlipKind(int kind);
// The 16 captions of "Auswahl der Landeslotterie ".
QStringList slipKindCaptions();

// Picture of a kind: "schein.jpg" for kind 0, "scheinN.jpg" for 1..14, the
// given name for the custom kind.
QString slipPictureName(int kind, const QString& customName);

} // namespace tw::print
