#include "print/slip_kind.h"

#include <stdexcept>

namespace tw::print {

namespace {

using L = SlipLayout;
constexpr std::optional<SlipLayout> kKept = std::nullopt;

SlipBoxes boxes(BoxOffset saMi, BoxOffset sa, BoxOffset mi, BoxOffset s77j, BoxOffset s77n, BoxOffset s6j,
                BoxOffset s6n, std::optional<BoxOffset> gsj = std::nullopt,
                std::optional<BoxOffset> gsn = std::nullopt)
{
    return SlipBoxes{saMi, sa, mi, s77j, s77n, s6j, s6n, gsj, gsn};
}

const std::array<SlipKind, 15>& table()
{
    static const std::array<SlipKind, 15> kinds = {{
        {QStringLiteral("Sachsen ... "), 52, 62, 16, 16, 0, 16, L::Blocks6x2,
         boxes({365, 273}, {365, 303}, {365, 287}, {125, 303}, {175, 303}, {15, 303}, {48, 303},
               BoxOffset{253, 303}, BoxOffset{301, 303})},
        {QStringLiteral("Brandenburg "), 47, 21, 15, 18, 5, -7, kKept,
         boxes({342, 283}, {414, 283}, {385, 283}, {257, 283}, {285, 283}, {187, 283}, {214, 283})},
        {QStringLiteral("Baden-Württemberg"), 38, 71, 14, 16, -1, 7, L::Blocks6x2,
         boxes({167, 267}, {167, 298}, {167, 282}, {397, 267}, {397, 298}, {465, 267}, {465, 298},
               BoxOffset{533, 267}, BoxOffset{533, 298})},
        {QStringLiteral("Mecklenburg-Vorpommern"), 46, 81, 15, 17, 4, -7, L::Blocks6x2,
         boxes({415, 295}, {415, 280}, {415, 262}, {215, 280}, {215, 295}, {287, 280}, {287, 295})},
        {QStringLiteral("Nordrhein-Westfalen"), 69, 25, 16, 17, 6, -5, L::Blocks6x2,
         boxes({380, 272}, {380, 305}, {380, 289}, {198, 305}, {228, 305}, {92, 305}, {122, 305},
               BoxOffset{304, 305}, BoxOffset{334, 305})},
        {QStringLiteral("Berlin"), 60, 21, 15, 15, 4, -3, L::Blocks6x2,
         boxes({187, 257}, {231, 273}, {187, 273}, {477, 258}, {504, 258}, {403, 258}, {433, 258},
               BoxOffset{548, 258}, BoxOffset{577, 258})},
        {QStringLiteral("Saarland"), 49, 80, 14, 15, -1, 12, L::Blocks6x2,
         boxes({166, 260}, {166, 292}, {166, 276}, {397, 260}, {397, 290}, {465, 260}, {465, 290},
               BoxOffset{533, 260}, BoxOffset{533, 290})},
        {QStringLiteral("Niedersachsen"), 55, 113, 14, 16, 2, 0, L::Blocks6x2,
         boxes({466, 260}, {466, 293}, {466, 276}, {247, 276}, {274, 276}, {178, 276}, {204, 276},
               BoxOffset{315, 276}, BoxOffset{343, 276})},
        {QStringLiteral("Hessen"), 37, 77, 14, 16, -4, 8, L::Blocks6x2,
         boxes({168, 266}, {168, 297}, {168, 281}, {405, 266}, {405, 297}, {475, 266}, {475, 297},
               BoxOffset{546, 266}, BoxOffset{546, 297})},
        {QStringLiteral("Sachsen-Anhalt"), 32, 118, 14, 17, 1, -5, L::Blocks6x2,
         boxes({400, 265}, {400, 300}, {400, 283}, {234, 282}, {262, 282}, {178, 282}, {209, 282})},
        {QStringLiteral("Bayern"), 314, 140, 15, 14, 11, 16, L::Blocks3x5,
         boxes({421, 44}, {437, 44}, {453, 44}, {622, 2}, {622, -11}, {622, -40}, {622, -52},
               BoxOffset{622, -216}, BoxOffset{622, -229})},
        {QStringLiteral("Rheinland-Pfalz"), 41, 76, 14, 16, -3, 8, L::Blocks6x2,
         boxes({167, 267}, {167, 298}, {167, 283}, {402, 267}, {402, 298}, {472, 267}, {472, 298},
               BoxOffset{541, 267}, BoxOffset{541, 298})},
        {QStringLiteral("Hamburg"), 44, 105, 14, 16, 1, 2, L::Blocks6x2,
         boxes({387, 295}, {387, 327}, {387, 311}, {248, 328}, {275, 328}, {180, 328}, {207, 328},
               BoxOffset{318, 328}, BoxOffset{345, 328})},
        {QStringLiteral("Schleswig Holstein"), 47, 114, 14, 16, 2, -1, L::Blocks6x2,
         boxes({452, 256}, {452, 290}, {452, 273}, {247, 273}, {273, 273}, {177, 273}, {204, 273},
               BoxOffset{315, 273}, BoxOffset{341, 273})},
        {QStringLiteral("Luxenburg"), 51, 29, 16, 15, 6, -4, kKept,
         boxes({484, 257}, {484, 271}, {484, 287}, {319, 271}, {350, 271}, {242, 271}, {273, 271})},
    }};
    return kinds;
}

} // namespace

const SlipKind& builtInSlipKind(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(table().size()))
        throw std::out_of_range("slip kind without built-in geometry");
    return table()[kind];
}

QStringList slipKindCaptions()
{
    QStringList captions;
    for (const SlipKind& kind : table())
        captions << kind.caption;
    captions << QStringLiteral("Selbst definierte Positionierung");
    return captions;
}

QString slipPictureName(int kind, const QString& customName)
{
    if (kind == kCustomSlipKind)
        return customName;
    if (kind == 0)
        return QStringLiteral("schein.jpg");
    return QStringLiteral("schein%1.jpg").arg(kind);
}

} // namespace tw::print
