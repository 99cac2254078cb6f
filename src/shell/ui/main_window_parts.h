#pragma once

// Layout helpers shared by the files that build the main window's pages.

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVariant>

#include <initializer_list>

namespace tw::shell::ui::parts {

// Font size relative to the page font, kept when the window rescales.
inline void setFontDelta(QWidget* w, double points, bool bold = false)
{
    w->setProperty("tw_fontDelta", points);
    QFont font = w->font();
    font.setPointSizeF(font.pointSizeF() + points);
    font.setBold(bold);
    w->setFont(font);
}

inline QLabel* heading(QLabel* label)
{
    setFontDelta(label, 1, true);
    label->setWordWrap(true);
    return label;
}

inline QLabel* note(QLabel* label)
{
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// A web link: the palette's link colour, underlined. Only the underline is
// set on the font, so the size still follows the window's scaling (a style
// sheet would pin the font).
inline QLabel* link(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    label->setPalette(palette);
    QFont underlined;
    underlined.setUnderline(true);
    label->setFont(underlined);
    return label;
}

inline QFrame* separator()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

inline QHBoxLayout* row(std::initializer_list<QWidget*> widgets, bool stretchAfter = true)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    if (stretchAfter)
        layout->addStretch(1);
    return layout;
}

// Puts a page's content into a scroll area, so that a small window or a
// large font never forces the window to grow.
inline QVBoxLayout* scrolledContent(QWidget* page)
{
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    return layout;
}

// Width for a field that shows `chars` digits at the current font.
inline void setCharWidth(QWidget* w, int chars)
{
    w->setProperty("tw_chars", chars);
    const int frame = qobject_cast<QAbstractSpinBox*>(w) ? 38 : 14;
    const int width = w->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + frame;
    w->setFixedWidth(width);
}

} // namespace tw::shell::ui::parts
