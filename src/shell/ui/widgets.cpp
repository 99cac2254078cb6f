#include "shell/ui/widgets.h"

#include "core/program_texts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace tw::ui {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

UpDown::UpDown(const QString& upDownName, QSpinBox* associate, int min, int max, int position)
    : QObject(associate), m_edit(associate)
{
    setObjectName(upDownName);
    m_edit->setRange(min, max);
    m_edit->setValue(position);
    connect(m_edit, &QSpinBox::valueChanged, this, &UpDown::positionChanged);
}

DecimalSpinBox::DecimalSpinBox(int decimals, QWidget* parent)
    : QSpinBox(parent), m_decimals(decimals), m_scale(1)
{
    for (int i = 0; i < decimals; ++i)
        m_scale *= 10;
}

QString DecimalSpinBox::textFromValue(int value) const
{
    return programLocale().toString(static_cast<double>(value) / m_scale, 'f', m_decimals);
}

QString DecimalSpinBox::bareText(const QString& text) const
{
    QString t = text.trimmed();
    if (!prefix().isEmpty() && t.startsWith(prefix()))
        t = t.mid(prefix().size());
    if (!suffix().isEmpty() && t.endsWith(suffix()))
        t.chop(suffix().size());
    return t.trimmed();
}

std::optional<double> DecimalSpinBox::number(const QString& text) const
{
    // Comma or point, whatever the language: people type both.
    QString t = bareText(text);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

int DecimalSpinBox::valueFromText(const QString& text) const
{
    const auto v = number(text);
    return v ? static_cast<int>(std::lround(*v * m_scale)) : value();
}

QValidator::State DecimalSpinBox::validate(QString& text, int&) const
{
    const QString t = bareText(text);
    if (t.isEmpty())
        return QValidator::Intermediate;
    const auto v = number(text);
    if (!v)
        return (t.endsWith(QLatin1Char(',')) || t.endsWith(QLatin1Char('.'))) ? QValidator::Intermediate
                                                                              : QValidator::Invalid;
    const long scaled = std::lround(*v * m_scale);
    return (scaled >= minimum() && scaled <= maximum()) ? QValidator::Acceptable : QValidator::Intermediate;
}

void DecimalSpinBox::refreshText()
{
    lineEdit()->setText(prefix() + textFromValue(value()) + suffix());
}

UpDown* UpDown::find(const QObject* root, const QString& name)
{
    return root->findChild<UpDown*>(name);
}

RadioGroup::RadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), m_group(new QButtonGroup(this)), m_layout(new QGridLayout(this))
{
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::itemIndexChanged);
}

void RadioGroup::setItems(const QStringList& items)
{
    const int keep = itemIndex();
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i)
        m_group->addButton(new QRadioButton(items[i], this), i);
    placeItems();
    setItemIndex(keep);
}

void RadioGroup::setColumns(int columns)
{
    m_columns = std::max(1, columns);
    placeItems();
}

void RadioGroup::placeItems()
{
    const int count = int(m_group->buttons().size());
    const int rows = std::max(1, (count + m_columns - 1) / m_columns);
    for (int i = 0; i < count; ++i) {
        QAbstractButton* b = m_group->button(i);
        m_layout->removeWidget(b);
        m_layout->addWidget(b, i % rows, i / rows);
    }
}

QStringList RadioGroup::items() const
{
    QStringList out;
    for (int i = 0; i < m_group->buttons().size(); ++i)
        out << m_group->button(i)->text();
    return out;
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* b = m_group->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

QString plainToolTip(const QString& text)
{
    // A tool tip that looks like markup is rendered as such (images, links
    // to local files); a text from a file or the network is shown as it is.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

void setHint(QWidget* widget, const QString& hint)
{
    widget->setProperty("hintText", hint);
    widget->setToolTip(plainToolTip(hint));
    widget->setStatusTip(hint);
}

QString hint(const QWidget* widget)
{
    // The hint as set, unless the tool tip was set another way since.
    const QVariant text = widget->property("hintText");
    if (text.isValid() && plainToolTip(text.toString()) == widget->toolTip())
        return text.toString();
    return widget->toolTip();
}

void setTag(QObject* object, int tag)
{
    object->setProperty("tag", tag);
}

int tag(const QObject* object)
{
    return object->property("tag").toInt();
}

} // namespace tw::ui
