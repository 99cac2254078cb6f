// tippwerk-slip-pictures: draws the test pictures of the built-in slip
// kinds ("schein.jpg", "schein1.jpg" … "schein14.jpg") from the same
// geometry the print uses, so that "Schein zum Test mit anzeigen" shows the
// boxes exactly where that kind's crosses land.
//
//   tippwerk-slip-pictures OUTDIR
#include "print/slip_kind.h"
#include "print/slip_layout.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cmath>
#include <cstdio>

using namespace tw::print;

namespace {

const QColor kPaper(255, 250, 244);
const QColor kInk(214, 60, 60);
const QColor kFaint(232, 150, 150);
const QColor kText(120, 40, 40);

// The picture's pixel (0, 0) lies at page unit (kPictureLeft, kPictureTop).
QPointF toPicture(double left, double top)
{
    return {left - kPictureLeft, top - kPictureTop};
}

class SlipPainter
{
public:
    explicit SlipPainter(QImage& image) : m_p(&image)
    {
        m_p.setRenderHint(QPainter::Antialiasing);
        m_p.setRenderHint(QPainter::TextAntialiasing);
        // Where the "x" of a label sits inside its 8 x 17 units, in the
        // page's default cross font (Arial 10 pt at 96 units per inch).
        QFont cross(QStringLiteral("Arial"));
        cross.setPixelSize(13);
        const QFontMetricsF metrics(cross);
        const QRectF glyph = metrics.tightBoundingRect(QStringLiteral("x"));
        m_glyphCentre = QPointF(glyph.center().x(), metrics.ascent() + glyph.center().y());
    }

    // A box around the place where a label at (left, top) prints its cross.
    QRectF boxAt(PagePoint at, double width, double height) const
    {
        const QPointF c = toPicture(at.left + m_glyphCentre.x(), at.top + m_glyphCentre.y());
        // On the pixel grid, so a one-pixel outline stays crisp and dark.
        return {std::round(c.x() - width / 2) + 0.5, std::round(c.y() - height / 2) + 0.5, std::round(width),
                std::round(height)};
    }

    void numberBox(PagePoint at, const Geometry& g, int number)
    {
        const double w = std::max(6, std::abs(g.w) - 3);
        const double h = std::max(6, std::abs(g.h) - 3);
        const QRectF r = boxAt(at, w, h);
        m_p.setPen(QPen(kInk, 1));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawRect(r);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(std::max(5, static_cast<int>(std::min(w, h) * 0.55)));
        m_p.setFont(f);
        m_p.setPen(kFaint);
        m_p.drawText(r, Qt::AlignCenter, QString::number(number));
    }

    void extraBox(PagePoint at, const QString& caption)
    {
        const QRectF r = boxAt(at, 11, 11);
        m_p.setPen(QPen(kInk, 1));
        m_p.setBrush(Qt::white);
        m_p.drawRect(r);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(8);
        m_p.setFont(f);
        m_p.setPen(kText);
        // Captions at the right edge go to the left of their box.
        const double width = QFontMetricsF(f).horizontalAdvance(caption);
        const double x = r.right() + 2 + width < kPictureWidth - 3 ? r.right() + 2 : r.left() - 2 - width;
        m_p.drawText(QPointF(x, r.bottom() - 1), caption);
    }

    void title(const QString& text)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(10);
        f.setBold(true);
        m_p.setFont(f);
        m_p.setPen(kText);
        m_p.drawText(QPointF(6, kPictureHeight - 6), text);
    }

private:
    QPainter m_p;
    QPointF m_glyphCentre;
};

QImage drawKind(int kind)
{
    const SlipKind& k = builtInSlipKind(kind);
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(kPaper);
    {
        QPainter frame(&image);
        frame.setPen(QPen(kFaint, 2));
        frame.drawRect(QRectF(1, 1, kPictureWidth - 2, kPictureHeight - 2));
    }
    SlipPainter p(image);
    Geometry g;
    // Kinds that keep the layout are drawn in the positioning window's default.
    g.layout = k.layout.value_or(static_cast<SlipLayout>(PositioningValues::defaults().layout));
    g.w = k.w;
    g.h = k.h;
    g.f = k.f;
    g.e = k.e;
    for (int box = 0; box < 12; ++box)
        for (int n = 1; n <= 49; ++n)
            p.numberBox(crossPosition(g, k.oben, k.links, box, n), g, n);

    const auto at = [&](BoxOffset o) { return PagePoint{k.links + o.left, k.oben + o.top}; };
    const SlipBoxes& b = k.boxes;
    p.extraBox(at(b.saMi), QStringLiteral("Sa+Mi"));
    p.extraBox(at(b.sa), QStringLiteral("Sa"));
    p.extraBox(at(b.mi), QStringLiteral("Mi"));
    p.extraBox(at(b.spiel77Yes), QStringLiteral("77 ja"));
    p.extraBox(at(b.spiel77No), QStringLiteral("77 nein"));
    p.extraBox(at(b.super6Yes), QStringLiteral("S6 ja"));
    p.extraBox(at(b.super6No), QStringLiteral("S6 nein"));
    if (b.glueckYes && b.glueckNo) {
        p.extraBox(at(*b.glueckYes), QStringLiteral("GS ja"));
        p.extraBox(at(*b.glueckNo), QStringLiteral("GS nein"));
    }
    p.title(QStringLiteral("%1 – Testbild des Lottoscheins").arg(k.caption.trimmed()));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing text needs a platform; none is needed on screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        std::fputs("Usage: tippwerk-slip-pictures OUTDIR\n", stderr);
        return 2;
    }
    const QDir out(args.first());
    if (!out.exists() && !QDir().mkpath(out.path())) {
        QTextStream(stderr) << "tippwerk-slip-pictures: cannot create " << out.path() << Qt::endl;
        return 1;
    }
    for (int kind = 0; kind < kCustomSlipKind; ++kind) {
        const QString path = out.filePath(slipPictureName(kind, {}));
        if (!drawKind(kind).save(path, "JPG", 92)) {
            QTextStream(stderr) << "tippwerk-slip-pictures: cannot write " << path << Qt::endl;
            return 1;
        }
        QTextStream(stdout) << path << Qt::endl;
    }
    return 0;
}
