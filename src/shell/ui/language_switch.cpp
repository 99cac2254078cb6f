#include "shell/ui/language_switch.h"

#include "core/legacy_text.h"
#include "core/program_texts.h"
#include "shell/caption_table.h"
#include "shell/language_files.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/widgets.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace tw::shell::ui {

namespace {

const char* const kCharsetProperty = "charset";
constexpr int kDefaultCharset = 1;

// The tab widget whose page `widget` is, or nullptr.
QTabWidget* tabWidgetOfPage(const QWidget* widget)
{
    auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(widget) >= 0 ? tabs : nullptr;
}

bool isQtHelper(const QObject* object)
{
    return object->objectName().startsWith(QLatin1String("qt_"));
}

// Children in creation order. A stack (and with it a tab widget) lowers and
// raises its pages as they are added and shown, which reorders its children
// list; its pages therefore follow their page order, which is the order they
// were added in, and stay put however the user pages through them.
QObjectList childrenInCreationOrder(const QObject* parent)
{
    QObjectList children = parent->children();
    if (const auto* stack = qobject_cast<const QStackedWidget*>(parent)) {
        const auto pageIndex = [stack](const QObject* child) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            const int index = widget ? stack->indexOf(widget) : -1;
            return index < 0 ? stack->count() : index;
        };
        std::stable_sort(children.begin(), children.end(),
                         [&](const QObject* a, const QObject* b) { return pageIndex(a) < pageIndex(b); });
    }
    return children;
}

void collect(QObject* parent, std::vector<QObject*>& out)
{
    for (QObject* child : childrenInCreationOrder(parent)) {
        if (!child->objectName().isEmpty() && !isQtHelper(child))
            out.push_back(child);
        collect(child, out);
    }
}

QAction* actionOf(const QObject* component)
{
    if (auto* menu = qobject_cast<const QMenu*>(component))
        return menu->menuAction();
    return qobject_cast<QAction*>(const_cast<QObject*>(component));
}

void setCaption(QObject* component, CaptionRole role, const QString& caption)
{
    auto* widget = qobject_cast<QWidget*>(component);
    switch (role) {
    case CaptionRole::MenuItem:
        if (auto* menu = qobject_cast<QMenu*>(component))
            menu->setTitle(caption);
        else
            actionOf(component)->setText(caption);
        break;
    case CaptionRole::Label:
        // A caption from a language file is text, never markup.
        static_cast<QLabel*>(widget)->setTextFormat(Qt::PlainText);
        static_cast<QLabel*>(widget)->setText(caption);
        break;
    case CaptionRole::Panel:
    case CaptionRole::RadioGroup:
        // A plain frame has no caption to show.
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            box->setTitle(caption);
        break;
    case CaptionRole::Button:
    case CaptionRole::CheckBox:
    case CaptionRole::RadioButton:
        static_cast<QAbstractButton*>(widget)->setText(caption);
        break;
    case CaptionRole::TabSheet:
        if (QTabWidget* tabs = tabWidgetOfPage(widget))
            tabs->setTabText(tabs->indexOf(widget), caption);
        break;
    case CaptionRole::Form:
        widget->setWindowTitle(caption);
        break;
    case CaptionRole::Edit:
    case CaptionRole::None:
        break;
    }
}

void setHintText(QObject* component, CaptionRole role, const QString& hint)
{
    if (role == CaptionRole::MenuItem) {
        QAction* action = actionOf(component);
        action->setToolTip(tw::ui::plainToolTip(hint));
        action->setStatusTip(hint);
        return;
    }
    auto* widget = static_cast<QWidget*>(component);
    tw::ui::setHint(widget, hint);
    if (role == CaptionRole::TabSheet) {
        if (QTabWidget* tabs = tabWidgetOfPage(widget))
            tabs->setTabToolTip(tabs->indexOf(widget), hint);
    }
}

// Caption, then hint, then charset, as a matched entry gives them. A charset
// line that is no font charset (always so in translated mode, which reads
// none) ends this component with what is set so far.
void applyEntry(QObject* component, CaptionRole role, const CaptionTexts& texts)
{
    if (role != CaptionRole::Edit)
        setCaption(component, role, texts.caption);
    setHintText(component, role, texts.hint);
    if (role == CaptionRole::MenuItem || !texts.charset)
        return;
    if (const std::optional<int> charset = parseCharset(*texts.charset))
        setFontCharset(component, *charset);
}

// Whether the export writes an entry for the component, and its caption line.
std::optional<QString> exportedCaption(const QObject* component, CaptionRole role)
{
    const QString caption = captionText(component, role);
    const QString hint = hintText(component, role);
    const bool anyText = !caption.isEmpty() || !hint.isEmpty();
    switch (role) {
    case CaptionRole::MenuItem:
        return actionOf(component)->isVisible() ? std::optional(caption) : std::nullopt;
    case CaptionRole::Label:
    case CaptionRole::CheckBox:
        return anyText && !readsAsNumber(caption) ? std::optional(caption) : std::nullopt;
    case CaptionRole::Panel:
    case CaptionRole::Button:
    case CaptionRole::Form:
        return anyText ? std::optional(caption) : std::nullopt;
    case CaptionRole::RadioButton:
    case CaptionRole::TabSheet:
    case CaptionRole::RadioGroup:
        return caption;
    case CaptionRole::Edit:
        return !hint.isEmpty() && !readsAsNumber(hint) ? std::optional(hint) : std::nullopt;
    case CaptionRole::None:
        break;
    }
    return std::nullopt;
}

void replaceRadioItems(QWidget* form, const char* name, const QStringList& items, bool sameCountOnly = false)
{
    if (auto* group = form->findChild<tw::ui::RadioGroup*>(QLatin1String(name))) {
        // The choices of the other windows are numbered (a slip kind, a
        // layout): a file with more or fewer items would change their meaning.
        if (sameCountOnly && items.size() != group->items().size())
            return;
        const int selected = group->itemIndex();
        group->setItems(items);
        group->setItemIndex(selected);
    }
}

} // namespace

CaptionRole captionRole(const QObject* component)
{
    if (qobject_cast<const QAction*>(component) || qobject_cast<const QMenu*>(component))
        return CaptionRole::MenuItem;
    const auto* widget = qobject_cast<const QWidget*>(component);
    if (!widget)
        return CaptionRole::None;
    if (tabWidgetOfPage(widget))
        return CaptionRole::TabSheet;
    if (qobject_cast<const tw::ui::RadioGroup*>(widget))
        return CaptionRole::RadioGroup;
    if (qobject_cast<const QGroupBox*>(widget))
        return CaptionRole::Panel;
    if (qobject_cast<const QLabel*>(widget))
        return CaptionRole::Label;
    if (qobject_cast<const QCheckBox*>(widget))
        return CaptionRole::CheckBox;
    if (qobject_cast<const QRadioButton*>(widget))
        return CaptionRole::RadioButton;
    if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget))
        return CaptionRole::Button;
    // Date fields and spin boxes have a hint as edits have.
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget))
        return CaptionRole::Edit;
    // A window made of a plain widget (the slip page) has a caption too.
    if (qobject_cast<const QDialog*>(widget) || qobject_cast<const QMainWindow*>(widget) ||
        widget->isWindow())
        return CaptionRole::Form;
    // Only a plain frame is a panel: scroll areas, text edits and the like
    // derive from QFrame too.
    if (widget->metaObject() == &QFrame::staticMetaObject)
        return CaptionRole::Panel;
    return CaptionRole::None;
}

std::vector<QObject*> ownedComponents(QWidget* window)
{
    std::vector<QObject*> out;
    if (!window)
        return out;
    out.push_back(window);
    collect(window, out);
    return out;
}

QString captionText(const QObject* component, CaptionRole role)
{
    const auto* widget = qobject_cast<const QWidget*>(component);
    switch (role) {
    case CaptionRole::MenuItem:
        if (const auto* menu = qobject_cast<const QMenu*>(component))
            return menu->title();
        return actionOf(component)->text();
    case CaptionRole::Label:
        return static_cast<const QLabel*>(widget)->text();
    case CaptionRole::Panel:
    case CaptionRole::RadioGroup:
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            return box->title();
        return {};
    case CaptionRole::Button:
    case CaptionRole::CheckBox:
    case CaptionRole::RadioButton:
        return static_cast<const QAbstractButton*>(widget)->text();
    case CaptionRole::TabSheet:
        if (QTabWidget* tabs = tabWidgetOfPage(widget))
            return tabs->tabText(tabs->indexOf(widget));
        return {};
    case CaptionRole::Form:
        return widget->windowTitle();
    case CaptionRole::Edit:
    case CaptionRole::None:
        break;
    }
    return {};
}

QString hintText(const QObject* component, CaptionRole role)
{
    if (role == CaptionRole::MenuItem)
        return actionOf(component)->statusTip();
    if (const auto* widget = qobject_cast<const QWidget*>(component))
        return tw::ui::hint(widget);
    return {};
}

int fontCharset(const QObject* component)
{
    const QVariant value = component->property(kCharsetProperty);
    return value.isValid() ? value.toInt() : kDefaultCharset;
}

void setFontCharset(QObject* component, int charset)
{
    component->setProperty(kCharsetProperty, charset);
}

Status loadLanguageFiles(const QList<QWidget*>& windows, const QString& baseTableFile, const QString& code)
{
    auto files = readLanguageFiles(baseTableFile, code);
    if (!files)
        return files.error();
    if (!files->baseTableFound)
        return {};

    const CaptionTable table(files->baseTable, files->translation);
    int start = 0;
    for (QWidget* window : windows) {
        const QString owner = window->objectName();
        for (QObject* component : ownedComponents(window)) {
            if (tw::ui::tag(component) != 0)
                continue;
            const CaptionRole role = captionRole(component);
            if (role == CaptionRole::None)
                continue;
            const std::optional<int> entry =
                findCaptionEntry(table.keys(), owner, component->objectName(), start);
            if (!entry)
                continue;
            start = *entry;
            applyEntry(component, role, table.texts(*entry));
        }
    }

    // A language without a file of its own texts shows them in German.
    if (files->programTexts)
        setProgramTexts(std::move(*files->programTexts));
    else
        useGermanProgramTexts();

    QWidget* form1 = windows.isEmpty() ? nullptr : windows.first();
    if (!form1)
        return {};
    if (files->radio1)
        replaceRadioItems(form1, "RadioGroup1", *files->radio1);
    if (files->radio2)
        replaceRadioItems(form1, "RadioGroup2", *files->radio2);
    if (files->radio3) {
        replaceRadioItems(form1, "RadioGroup3", *files->radio3);
        replaceRadioItems(form1, "RadioGroup4", *files->radio3);
    }
    const auto window = [&windows](const char* name) -> QWidget* {
        for (QWidget* w : windows)
            if (w && w->objectName() == QLatin1String(name))
                return w;
        return nullptr;
    };
    if (QWidget* form5 = window("Form5"); form5 && files->radio4)
        replaceRadioItems(form5, "RadioGroup1", *files->radio4, true);
    if (QWidget* form8 = window("Form8"); form8 && files->radio5)
        replaceRadioItems(form8, "RadioGroup1", *files->radio5, true);
    if (files->messages) {
        if (auto* memo = form1->findChild<QPlainTextEdit*>(QStringLiteral("Memo2")))
            memo->setPlainText(files->messages->join(QLatin1Char('\n')));
    }
    return {};
}

Status exportCaptionTables(const QList<QWidget*>& windows, const QString& fileName)
{
    std::vector<CaptionEntry> entries;
    for (QWidget* window : windows) {
        const QString owner = window->objectName();
        for (const QObject* component : ownedComponents(window)) {
            const CaptionRole role = captionRole(component);
            if (role == CaptionRole::None)
                continue;
            const std::optional<QString> caption = exportedCaption(component, role);
            if (!caption)
                continue;
            const int charset = role == CaptionRole::MenuItem ? kDefaultCharset : fontCharset(component);
            entries.push_back({owner, component->objectName(), *caption, hintText(component, role), charset});
        }
    }
    if (Status s = writeTextLines(fileName, baseTableLines(entries), TextEncoding::SystemCodePage); !s)
        return s;
    return writeTextLines(fileName + QStringLiteral(".trans"), translationLines(entries),
                          TextEncoding::Utf16LeWithBom);
}

void exportCaptionTablesAs(const QList<QWidget*>& windows, QWidget* dialogParent, const QString& proposedFile)
{
    const QString fileName =
        tw::ui::dialogs().saveFileName(dialogParent, uiText("language.export_title"), proposedFile,
                                       uiText("language.export_filter"), QStringLiteral("txt"));
    if (fileName.isEmpty())
        return;
    if (Status s = exportCaptionTables(windows, fileName); !s)
        tw::ui::showError(dialogParent, s.error().message);
}

} // namespace tw::shell::ui
