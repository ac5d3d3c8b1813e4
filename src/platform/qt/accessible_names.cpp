/*
 * Gives the controls reachable by keyboard their accessible names in two stages. nameControls
 * first notes on each control, as dynamic properties, where its name comes from, then gathers
 * controls with equal base names and marks how to tell them apart, and only then builds the names.
 * Because the notes stay on the widgets, renameAfterTextChange can build a name again from the
 * current text without sorting the namesakes anew.
 */
#include "accessible_names.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <vector>

namespace vox::qt {
namespace {

// Where a control's name comes from, and what tells it apart from its namesakes.
constexpr const char* sourceProperty = "voxNameSource";   // the widget whose text names it
constexpr const char* fixedProperty = "voxNameFixed";     // a name the layout gives it
constexpr const char* byGroupProperty = "voxNameByGroup"; // its group's title follows
constexpr const char* fieldProperty = "voxNameField";     // its place among namesakes

// Only widgets whose object name starts with "id_" count, so inner parts of a compound widget
// without such a name are passed over.
bool reachable(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && !w->isWindow() && w->objectName().startsWith("id_");
}

// "&Datei && Ordner:" is read "Datei & Ordner:".
QString withoutMnemonics(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character behind an ampersand is copied unseen, which drops a mnemonic mark and
        // keeps one of a doubled pair. A lone ampersand at the very end stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out.simplified();
}

QString withoutColon(QString text) {
    if (text.endsWith(':')) text.chop(1);
    return text;
}

QString textOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) return group->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    return {};
}

QGroupBox* enclosingGroup(const QWidget* w) {
    // The nearest group box wins, and the search ends at the window, so a group in a parent window
    // is not taken.
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* group = qobject_cast<QGroupBox*>(p)) return group;
    return nullptr;
}

QString groupTitle(const QWidget& w) {
    const QGroupBox* group = enclosingGroup(&w);
    return group ? withoutColon(withoutMnemonics(group->title())) : QString();
}

// The widget whose text names `w`: its own caption, its label, its group box.
QWidget* nameSource(QWidget& w, const std::map<const QWidget*, QLabel*>& labels) {
    if (auto* button = qobject_cast<QAbstractButton*>(&w); button && !button->text().isEmpty())
        return button;
    if (auto it = labels.find(&w); it != labels.end()) return it->second;
    return enclosingGroup(&w);
}

// Reads the source's text at each call, so it follows later changes. Empty when the control has no
// source or the source has no text; such a control gets no name.
QString baseName(const QWidget& w) {
    const QVariant fixed = w.property(fixedProperty);
    if (fixed.isValid()) return fixed.toString();
    auto* source = w.property(sourceProperty).value<QWidget*>();
    return source ? withoutMnemonics(textOf(source)) : QString();
}

void applyName(QWidget& w) {
    QString name = baseName(w);
    if (name.isEmpty()) return;
    // The group comes before the number: "Name:" in the group "Eingabe" at place 2 becomes "Name:
    // (Eingabe), Feld 2", without a group "Name: Feld 2". A missing property reads as 0 and adds
    // no number.
    if (w.property(byGroupProperty).toBool()) name += " (" + groupTitle(w) + ")";
    if (const int field = w.property(fieldProperty).toInt(); field > 0)
        name += QString(name.endsWith(':') ? " Feld %1" : ", Feld %1").arg(field);
    w.setAccessibleName(name);
}

// Namesakes first by their groups' titles, then by their place among the rest.
void tellApart(const std::vector<QWidget*>& namesakes) {
    std::map<QString, std::vector<QWidget*>> byGroup;
    for (QWidget* w : namesakes) {
        const QString title = groupTitle(*w);
        // A title that only repeats the base name tells nothing apart. Such controls are gathered
        // under the empty title with those that have no group, and numbered together.
        const bool useful = !title.isEmpty() && title != withoutColon(baseName(*w));
        w->setProperty(byGroupProperty, useful);
        byGroup[useful ? title : QString()].push_back(w);
    }
    for (auto& [title, members] : byGroup) {
        // Alone under its title, a control is already distinct and needs no number.
        if (members.size() < 2) continue;
        int place = 0;
        for (QWidget* w : members)
            w->setProperty(fieldProperty, ++place);
    }
}

} // namespace

void nameControls(QWidget& root) {
    std::map<const QWidget*, QLabel*> labels;
    for (QLabel* label : root.findChildren<QLabel*>())
        if (label->buddy()) labels.emplace(label->buddy(), label);
    std::map<QString, std::vector<QWidget*>> byName;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (!reachable(w)) continue;
        // A name found here counts as the layout's and wins over caption, label and group. Names
        // set by an earlier run would be taken for fixed ones too, so this has to run before
        // applyName has touched the controls.
        if (!w->accessibleName().isEmpty())
            w->setProperty(fixedProperty, w->accessibleName());
        else
            w->setProperty(sourceProperty, QVariant::fromValue(nameSource(*w, labels)));
        const QString base = baseName(*w);
        if (!base.isEmpty()) byName[base].push_back(w);
    }
    // The marks must be complete before the names are built, since applyName reads them.
    for (auto& [name, controls] : byName)
        if (controls.size() > 1) tellApart(controls);
    for (auto& [name, controls] : byName)
        for (QWidget* w : controls)
            applyName(*w);
}

void renameAfterTextChange(QWidget& changed) {
    QWidget* window = changed.window();
    // Controls with a fixed name have no source property, so their null pointer does not match and
    // they keep their name. Group and number marks stay as nameControls set them.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->property(sourceProperty).value<QWidget*>() == &changed) applyName(*w);
}

} // namespace vox::qt
