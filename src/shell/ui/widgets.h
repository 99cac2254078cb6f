#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QStringList>

#include <optional>

class QButtonGroup;
class QGridLayout;

namespace tw::ui {

// The window controls keep the names of the window model (Edit85, UpDown12,
// RadioGroup1 ...). These small classes give Qt widgets the behaviour those
// names stand for.

// A label that reports clicks (row labels, the slip-number label, links).
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A spin box whose position counts hundredths (or tenths, ...): position
// 110 reads "1,10" ("1.10" in English: the decimal sign of the language shown; both are read). Positions stay
// whole numbers, so the up-down and the settings keep their integer values. A prefix ("×") or suffix may
// stand around the number.
class DecimalSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit DecimalSpinBox(int decimals, QWidget* parent = nullptr);
    // Writes the value again with the decimal sign of the language now shown.
    void refreshText();

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;

private:
    // The text without prefix and suffix.
    QString bareText(const QString& text) const;
    std::optional<double> number(const QString& text) const;

    int m_decimals;
    int m_scale;
};

// An up-down spinner with its associated edit. On screen it is one spin box
// named after the edit ("Edit85"); this object, a child of the spin box, is
// named after the up-down ("UpDown12"). The position is the spin box value;
// setting it also sets the edit's text.
class UpDown : public QObject
{
    Q_OBJECT
public:
    UpDown(const QString& upDownName, QSpinBox* associate, int min, int max, int position);

    int position() const { return m_edit->value(); }
    void setPosition(int value) { m_edit->setValue(value); }
    int min() const { return m_edit->minimum(); }
    int max() const { return m_edit->maximum(); }
    void setMin(int value) { m_edit->setMinimum(value); }
    void setMax(int value) { m_edit->setMaximum(value); }
    QSpinBox* associate() const { return m_edit; }

    // Finds UpDownN below root.
    static UpDown* find(const QObject* root, const QString& name);

Q_SIGNALS:
    void positionChanged(int position);

private:
    QPointer<QSpinBox> m_edit;
};

// A titled group of exclusive radio buttons with an item index (-1: none).
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit RadioGroup(const QString& caption = {}, QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    QStringList items() const;
    int itemIndex() const;
    void setItemIndex(int index);
    // Items fill the columns top to bottom, then left to right.
    void setColumns(int columns);

Q_SIGNALS:
    void itemIndexChanged(int index);

private:
    void placeItems();

    QButtonGroup* m_group;
    QGridLayout* m_layout;
    int m_columns = 1;
};

// A component's hint is its tool tip and its status tip.
void setHint(QWidget* widget, const QString& hint);
// A tool tip that shows text verbatim, even text that looks like markup.
QString plainToolTip(const QString& text);
QString hint(const QWidget* widget);
// The "tag" of a component: 8 keeps it out of a language switch.
void setTag(QObject* object, int tag);
int tag(const QObject* object);

} // namespace tw::ui
