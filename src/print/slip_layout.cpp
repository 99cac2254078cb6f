#include "print/slip_layout.h"

#include "core/program_texts.h"

#include <optional>

namespace tw::print {

namespace {

std::optional<int> parseInteger(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

// Reads positioning values in the order a print uses them; the first one
// that is no whole number stops the print.
class FieldReader
{
public:
    explicit FieldReader(const PositioningValues& values) : m_values(values) {}

    int operator()(int edit)
    {
        if (m_failed)
            return 0;
        const auto value = parseInteger(m_values.edit[edit]);
        if (!value) {
            m_failed = true;
            m_error = notAnIntegerMessage(m_values.edit[edit]);
            return 0;
        }
        return *value;
    }
    bool failed() const { return m_failed; }
    Error error() const { return Error{m_error}; }

private:
    const PositioningValues& m_values;
    bool m_failed = false;
    QString m_error;
};

void setYesNo(SlipPageState& page, BoxLabel yes, BoxLabel no, GameState state)
{
    page.box(yes).enabled = state == GameState::Checked;
    page.box(no).enabled = state == GameState::Unchecked;
}

void moveBox(SlipPageState& page, BoxLabel label, BoxOffset offset, int oben, int links)
{
    page.box(label).left = links + offset.left;
    page.box(label).top = oben + offset.top;
}

} // namespace

PositioningValues PositioningValues::defaults()
{
    PositioningValues v;
    v.layout = 0;
    const std::pair<int, const char*> defaults[] = {
        {1, "14"},   {2, "14"},   {3, "3"},    {4, "0"},    {5, "258"},  {6, "162"},  {7, "258"},
        {8, "204"},  {9, "258"},  {10, "285"}, {12, "258"}, {11, "325"}, {16, "258"}, {18, "285"},
        {22, "258"}, {20, "325"}, {13, "216"}, {15, "545"}, {17, "216"}, {19, "449"},
    };
    for (const auto& [n, text] : defaults)
        v.edit[n] = QString::fromLatin1(text);
    v.edit[14] = QStringLiteral("schein.jpg");
    return v;
}

QString boxLabelName(BoxLabel label)
{
    static const char* const names[kBoxLabelCount] = {"Samstag", "Mittwoch",   "Spiel77Ja", "Spiel77Nein",
                                                      "Super6",  "Super6nein", "Glueck",    "GlueckNein"};
    return QString::fromLatin1(names[static_cast<int>(label)]);
}

PositioningFields positioningFields(BoxLabel label)
{
    switch (label) {
    case BoxLabel::Saturday:
        return {17, 19};
    case BoxLabel::Wednesday:
        return {13, 15};
    case BoxLabel::Spiel77Yes:
        return {5, 6};
    case BoxLabel::Spiel77No:
        return {7, 8};
    case BoxLabel::Super6Yes:
        return {9, 10};
    case BoxLabel::Super6No:
        return {12, 11};
    case BoxLabel::GlueckYes:
        return {16, 18};
    case BoxLabel::GlueckNo:
        return {22, 20};
    }
    return {0, 0};
}

SlipPageState::SlipPageState()
{
    for (PageLabel& label : boxes)
        label.caption = QStringLiteral("x");
}

QString notAnIntegerMessage(const QString& text)
{
    return uiText("error.not_an_integer").arg(text);
}

PagePoint crossPosition(const Geometry& g, int oben, int links, int box, int number)
{
    const int r = (number - 1) / 7;
    const int c = (number - 1) % 7;
    switch (g.layout) {
    case SlipLayout::Blocks6x2: {
        int top = oben + r * g.h + (box % 2) * (7 * g.h + g.f);
        if (box % 2 == 1)
            top += g.e;
        int left = links + c * g.w + (box / 2) * (7 * g.w - g.f);
        // The right columns of the printed blocks sit slightly closer together.
        if (c >= 4)
            left -= c - 3;
        return {left, top};
    }
    case SlipLayout::Rows49x1:
        return {links + (number - 1) * g.w, oben + box * g.h};
    case SlipLayout::Blocks3x5:
        return {links + g.w * r + (box / 3) * (7 * g.w + g.e),
                oben - g.h * (7 * (box % 3) + c) - g.f * (box % 3)};
    }
    return {links, oben};
}

namespace {

// The geometry and the boxes of a built-in kind; true when Samstag and
// Mittwoch share the "Sa+Mi" box.
bool placeBuiltInKind(const SlipPrintInput& input, SlipPageState& page, Geometry& g)
{
    const int oben = input.oben;
    const int links = input.links;
    const SlipKind& kind = builtInSlipKind(input.kind);
    g.w = kind.w;
    g.h = kind.h;
    g.f = kind.f;
    g.e = kind.e;
    const SlipBoxes& b = kind.boxes;
    moveBox(page, BoxLabel::Spiel77Yes, b.spiel77Yes, oben, links);
    moveBox(page, BoxLabel::Spiel77No, b.spiel77No, oben, links);
    moveBox(page, BoxLabel::Super6Yes, b.super6Yes, oben, links);
    moveBox(page, BoxLabel::Super6No, b.super6No, oben, links);
    if (b.glueckYes && b.glueckNo) {
        moveBox(page, BoxLabel::GlueckYes, *b.glueckYes, oben, links);
        moveBox(page, BoxLabel::GlueckNo, *b.glueckNo, oben, links);
    } else {
        page.box(BoxLabel::GlueckYes).enabled = false;
        page.box(BoxLabel::GlueckNo).enabled = false;
        if (input.kind == 1) {
            moveBox(page, BoxLabel::GlueckYes, {297, 283}, oben, links);
            moveBox(page, BoxLabel::GlueckNo, {297, 283}, oben, links);
        }
    }
    const bool usedSaMi = input.samstag && input.mittwoch;
    if (usedSaMi) {
        moveBox(page, BoxLabel::Saturday, b.saMi, oben, links);
        moveBox(page, BoxLabel::Wednesday, b.saMi, oben, links);
    } else {
        moveBox(page, BoxLabel::Saturday, b.sa, oben, links);
        moveBox(page, BoxLabel::Wednesday, b.mi, oben, links);
    }
    return usedSaMi;
}

// The geometry and the boxes of the custom kind, read from the positioning
// values; nothing moves when one of them is no whole number. True when
// Samstag and Mittwoch share the "Sa+Mi" box.
Result<bool> placeCustomKind(const SlipPrintInput& input, const PositioningValues& positioning,
                             SlipPageState& page, Geometry& g)
{
    FieldReader read(positioning);
    g.h = read(1);
    g.w = read(2);
    g.f = read(3);
    g.e = read(4);
    const BoxLabel games[] = {BoxLabel::Spiel77Yes, BoxLabel::Spiel77No, BoxLabel::Super6Yes,
                              BoxLabel::Super6No,   BoxLabel::GlueckYes, BoxLabel::GlueckNo};
    std::array<BoxOffset, kBoxLabelCount> offsets{};
    for (BoxLabel label : games) {
        const PositioningFields fields = positioningFields(label);
        offsets[static_cast<int>(label)] = {read(fields.links), read(fields.oben)};
    }
    const bool usedSaMi = input.samstag && input.mittwoch && !positioning.edit[kSaMiFields.links].isEmpty();
    BoxOffset sa, mi;
    if (usedSaMi) {
        sa = mi = BoxOffset{read(kSaMiFields.links), read(kSaMiFields.oben)};
    } else {
        const PositioningFields saFields = positioningFields(BoxLabel::Saturday);
        const PositioningFields miFields = positioningFields(BoxLabel::Wednesday);
        mi = {read(miFields.links), read(miFields.oben)};
        sa = {read(saFields.links), read(saFields.oben)};
    }
    if (read.failed())
        return read.error();
    for (BoxLabel label : games)
        moveBox(page, label, offsets[static_cast<int>(label)], input.oben, input.links);
    moveBox(page, BoxLabel::Saturday, sa, input.oben, input.links);
    moveBox(page, BoxLabel::Wednesday, mi, input.oben, input.links);
    return usedSaMi;
}

// Write-back, so that the custom kind starts from the last printed one.
void writeBackPositions(const SlipPrintInput& input, const Geometry& g, bool usedSaMi,
                        const SlipPageState& page, PositioningValues& positioning)
{
    positioning.edit[2] = QString::number(g.w);
    positioning.edit[1] = QString::number(g.h);
    positioning.edit[3] = QString::number(g.f);
    positioning.edit[4] = QString::number(g.e);
    auto writeBack = [&](PositioningFields fields, const PageLabel& label) {
        positioning.edit[fields.links] = QString::number(label.left - input.links);
        positioning.edit[fields.oben] = QString::number(label.top - input.oben);
    };
    for (int i = 0; i < kBoxLabelCount; ++i) {
        const auto label = static_cast<BoxLabel>(i);
        if ((label == BoxLabel::Saturday || label == BoxLabel::Wednesday) && usedSaMi)
            continue;
        writeBack(positioningFields(label), page.box(label));
    }
    if (usedSaMi)
        writeBack(kSaMiFields, page.box(BoxLabel::Saturday));
}

// Crosses: empty rows take no box, so the filled rows close up.
void placeCrosses(const SlipPrintInput& input, const Geometry& g, SlipPageState& page)
{
    int box = 0;
    for (int row = 0; row < TipGrid::kRows; ++row) {
        if (row > 0 && input.grid.rowStarted(row))
            ++box;
        for (int col = 0; col < TipGrid::kColumns; ++col) {
            PageLabel& label = page.crosses[row][col];
            const int n = input.grid.numbers[row][col];
            if (n < 1 || n > 49) {
                label.caption.clear();
                continue;
            }
            const PagePoint at = crossPosition(g, input.oben, input.links, box, n);
            label.left = at.left;
            label.top = at.top;
            label.caption = QStringLiteral("x");
        }
    }
}

} // namespace

Status layoutSlip(const SlipPrintInput& input, PositioningValues& positioning, SlipPageState& page)
{
    // Enabled flags.
    page.pictureEnabled = input.showPicture;
    page.box(BoxLabel::Saturday).enabled = input.samstag;
    page.box(BoxLabel::Wednesday).enabled = input.mittwoch;
    setYesNo(page, BoxLabel::Spiel77Yes, BoxLabel::Spiel77No, input.spiel77);
    setYesNo(page, BoxLabel::Super6Yes, BoxLabel::Super6No, input.super6);
    setYesNo(page, BoxLabel::GlueckYes, BoxLabel::GlueckNo, input.glueck);

    // Geometry of the kind.
    moveBox(page, BoxLabel::GlueckYes, {297, 250}, input.oben, input.links);
    moveBox(page, BoxLabel::GlueckNo, {297, 250}, input.oben, input.links);
    Geometry g;
    g.layout =
        static_cast<SlipLayout>(positioning.layout >= 0 && positioning.layout <= 2 ? positioning.layout : 0);
    bool usedSaMi = false;
    if (input.kind != kCustomSlipKind) {
        usedSaMi = placeBuiltInKind(input, page, g);
    } else {
        const Result<bool> placed = placeCustomKind(input, positioning, page, g);
        if (!placed)
            return placed.error();
        usedSaMi = *placed;
    }

    // Picture: the viewer looks the file up in the program folder.
    if (page.pictureEnabled)
        page.pictureName = slipPictureName(input.kind, positioning.edit[14]);

    if (input.kind != kKindWithoutWriteBack)
        writeBackPositions(input, g, usedSaMi, page, positioning);
    placeCrosses(input, g, page);
    return Status::success();
}

std::vector<PrintedMark> printedMarks(const SlipPageState& page)
{
    std::vector<PrintedMark> marks;
    for (int row = 0; row < TipGrid::kRows; ++row)
        for (int col = 0; col < TipGrid::kColumns; ++col) {
            const PageLabel& label = page.crosses[row][col];
            if (label.prints())
                marks.push_back(
                    {QStringLiteral("QRLabel%1").arg(tipFieldNumber(row, col)), {label.left, label.top}});
        }
    for (int i = 0; i < kBoxLabelCount; ++i) {
        const PageLabel& label = page.boxes[i];
        // Both day labels on the common box make one cross, not two on top of each other.
        const PageLabel& samstag = page.box(BoxLabel::Saturday);
        if (static_cast<BoxLabel>(i) == BoxLabel::Wednesday && samstag.prints() &&
            samstag.left == label.left && samstag.top == label.top)
            continue;
        if (label.prints())
            marks.push_back({boxLabelName(static_cast<BoxLabel>(i)), {label.left, label.top}});
    }
    return marks;
}

} // namespace tw::print
