#include "layout_loader.h"

#include "accessible_names.h"
#include "compiled_layouts.h"
#include "cp1252_input.h"
#include "dark_palette.h"
#include "pictures.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace vox::qt {
namespace {

// A layout whose root is a plain widget still becomes a dialog.
std::unique_ptr<LayoutDialog> wrapInDialog(QWidget* content, QWidget* owner) {
    auto dialog = std::make_unique<LayoutDialog>(owner);
    dialog->setObjectName(content->objectName());
    dialog->setWindowTitle(content->windowTitle());
    dialog->setProperty("helpKeyword", content->property("helpKeyword"));
    auto* box = new QVBoxLayout(dialog.get());
    box->setContentsMargins(0, 0, 0, 0);
    content->setParent(dialog.get());
    box->addWidget(content);
    return dialog;
}

// What every layout gets, in a dialog or a main window.
void applyCommonConventions(const vox::resources::Catalog& catalog, QWidget& root) {
    const qreal ratio = root.devicePixelRatioF();
    // Our pictures are drawn for a light page: in a dark palette each gets one.
    const bool dark = isDarkPalette(root.palette());
    const auto picture = [&](const QString& path) {
        const QPixmap pixmap = resourcePixmap(catalog, path, ratio);
        return dark ? onLightPlate(pixmap) : pixmap;
    };
    for (QLabel* label : root.findChildren<QLabel*>()) {
        const QString path = label->property("picture").toString();
        if (path.isEmpty()) continue;
        const QPixmap pixmap = picture(path);
        if (!pixmap.isNull()) label->setPixmap(pixmap);
    }
    // Toolbar buttons: a picture and the greyed form of our own drawing.
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        const QString normal = button->property("picture").toString();
        if (normal.isEmpty()) continue;
        QIcon icon;
        icon.addPixmap(picture(normal), QIcon::Normal);
        const QString greyed = button->property("pictureGreyed").toString();
        if (!greyed.isEmpty()) icon.addPixmap(picture(greyed), QIcon::Disabled);
        button->setIcon(icon);
        button->setIconSize(button->size() - QSize(6, 6));
    }
    // A button with the property "key" (a function key) is pressed by that key too,
    // wherever the focus is in the window, while the button is shown and enabled.
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        const QKeySequence key(button->property("key").toString());
        if (key.isEmpty()) continue;
        auto* shortcut = new QShortcut(key, &root);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isVisible() && button->isEnabled()) button->click();
        });
    }
    for (QLineEdit* edit : root.findChildren<QLineEdit*>())
        if (!edit->validator()) edit->setValidator(new Cp1252Validator(edit));
    const ListOrder order;
    for (QListWidget* list : root.findChildren<QListWidget*>()) {
        if (!isSortedList(*list) || list->count() < 2) continue;
        std::vector<QListWidgetItem*> items;
        while (list->count() > 0)
            items.push_back(list->takeItem(0));
        std::stable_sort(items.begin(), items.end(),
                         [&](auto* a, auto* b) { return order.compare(a->text(), b->text()) < 0; });
        for (QListWidgetItem* item : items)
            list->addItem(item);
    }
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (controlId(w->objectName()) == ui::noControl || isPlaceholder(w)) continue;
        // Hidden controls keep their place, so the window does not jump.
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    nameControls(root);
}

// A button whose text outgrows the style's least width ends a few pixels beside it,
// which reads as text touching the frame; such a button gets half a line more on
// each side (never beyond a width the layout caps).
void keepTextOffFrame(QPushButton& button) {
    if (button.text().isEmpty()) return;
    const QFontMetrics metrics = button.fontMetrics();
    const int wanted = metrics.size(Qt::TextShowMnemonic, button.text()).width() + metrics.height();
    if (button.sizeHint().width() < wanted)
        button.setMinimumWidth(std::min(wanted, button.maximumWidth()));
}

void applyConventions(const vox::resources::Catalog& catalog, LayoutDialog& dialog) {
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    applyCommonConventions(catalog, dialog);
    // A label naming a button takes the button's Alt letter alone: Qt's label presses its
    // button, where two equal keys would only move the focus between them.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        auto* button = qobject_cast<QAbstractButton*>(label->buddy());
        const QKeySequence key = QKeySequence::mnemonic(label->text());
        if (button && !key.isEmpty() && QKeySequence::mnemonic(button->text()) == key)
            button->setShortcut(QKeySequence());
    }
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (!group->isCheckable() && !QKeySequence::mnemonic(group->title()).isEmpty())
            group->installEventFilter(&dialog);
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        keepTextOffFrame(*button);
    if (QLayout* layout = dialog.layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    else
        dialog.setFixedSize(dialog.size());
}

} // namespace

void LayoutDialog::reject() {
    if (onEscape)
        onEscape();
    else
        QDialog::reject();
}

bool LayoutDialog::eventFilter(QObject* watched, QEvent* e) {
    auto* group = qobject_cast<QGroupBox*>(watched);
    if (group && e->type() == QEvent::Shortcut) {
        // Qt's group box would return to the field focused last, or follow its own place
        // in the focus chain.
        if (QWidget* field = firstField(*this, group)) field->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void LayoutDialog::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    // A picture taken of a hidden dialog is no showing.
    if (painted_ || !isVisible()) return;
    painted_ = true;
    // Queued, so the first picture is on the screen before anyone hears of it.
    QTimer::singleShot(0, this, [this] {
        if (onShown) onShown();
    });
}

void LayoutDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier && onHelpKey) {
        onHelpKey();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

namespace {

// The compiled layout a program sees at `path`: its own, else the common one.
const compiled::CompiledLayout* compiledLayout(const vox::resources::Catalog& catalog,
                                               std::string_view path) {
    for (const std::string& full : catalog.fullPaths(path))
        if (const auto* layout = compiled::find(full)) return layout;
    return nullptr;
}

QString missing(std::string_view path) {
    return QStringLiteral("no layout %1")
        .arg(QString::fromUtf8(path.data(), qsizetype(path.size())));
}

// The root of the layout at `path`, or null with the reason in `error`.
QWidget* buildRoot(const vox::resources::Catalog& catalog, std::string_view path,
                   LayoutReader reader, QWidget* owner, QString& error) {
    if (const auto xml = reader ? catalog.added(path) : std::nullopt)
        return reader(QByteArray(xml->data(), qsizetype(xml->size())), owner, error);
    if (const auto* layout = compiledLayout(catalog, path)) return layout->build(owner);
    error = missing(path);
    return nullptr;
}

} // namespace

LoadedLayout finishLayout(const vox::resources::Catalog& catalog, QWidget* root,
                          ProgMeterFactory progMeter, QWidget* owner) {
    LoadedLayout result;
    placeProgMeters(*root, progMeter);
    if (auto* dialog = dynamic_cast<LayoutDialog*>(root)) {
        result.dialog.reset(dialog);
    } else {
        root->setParent(nullptr);
        result.dialog = wrapInDialog(root, owner);
    }
    applyConventions(catalog, *result.dialog);
    return result;
}

LoadedLayout loadLayout(const vox::resources::Catalog& catalog, std::string_view path,
                        ProgMeterFactory progMeter, QWidget* owner, LayoutReader reader) {
    QString error;
    QWidget* root = buildRoot(catalog, path, reader, owner, error);
    if (!root) return {nullptr, error};
    return finishLayout(catalog, root, progMeter, owner);
}

qreal textScale(const QFont& font) {
    QFont design(font);
    design.setPointSizeF(designPointSize);
    const qreal scale = QFontMetricsF(font).height() / QFontMetricsF(design).height();
    return std::max<qreal>(1.0, scale);
}

LoadedWidget loadWindowLayout(const vox::resources::Catalog& catalog, std::string_view path,
                              ProgMeterFactory progMeter, LayoutReader reader) {
    LoadedWidget result;
    result.root.reset(buildRoot(catalog, path, reader, nullptr, result.error));
    if (!result.root) return result;
    placeProgMeters(*result.root, progMeter);
    // Controls placed by position grow with a larger text, or their captions would be cut.
    QWidget& root = *result.root;
    if (const qreal scale = textScale(root.font()); !root.layout() && scale > 1.0) {
        const auto scaled = [scale](const QRect& r) {
            return QRect(qRound(r.x() * scale), qRound(r.y() * scale), qRound(r.width() * scale),
                         qRound(r.height() * scale));
        };
        for (QWidget* w : root.findChildren<QWidget*>())
            if (!w->parentWidget()->layout()) w->setGeometry(scaled(w->geometry()));
        root.resize(scaled(root.rect()).size());
        root.setMinimumSize(root.size());
    }
    applyCommonConventions(catalog, root);
    return result;
}

QWidget* firstField(QWidget& dialog, const QWidget* within) {
    QWidget* button = nullptr;
    for (QWidget* w = dialog.nextInFocusChain(); w && w != &dialog; w = w->nextInFocusChain()) {
        if (within && !within->isAncestorOf(w)) continue;
        if (!w->isEnabled() || !w->isVisibleTo(&dialog) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (qobject_cast<QPushButton*>(w)) {
            if (!button) button = w;
            continue;
        }
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->isChecked()) {
            const auto siblings =
                radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
            for (QRadioButton* other : siblings)
                if (other->isChecked() && other->isEnabled() && other->isVisibleTo(&dialog))
                    return other;
        }
        return w;
    }
    return button;
}

ui::ControlId controlId(const QString& objectName) {
    if (!objectName.startsWith(QLatin1String("id_"))) return ui::noControl;
    bool ok = false;
    const int id = objectName.mid(3).toInt(&ok);
    return ok && id > 0 ? ui::ControlId{id} : ui::noControl;
}

bool isSortedList(const QListWidget& list) {
    return list.property("sorted").toBool();
}

int sortedPosition(const QListWidget& list, const QString& text, const ListOrder& order) {
    // Items mostly come in order (search hits): then one comparison with the last will do.
    int low = 0, high = list.count();
    if (high == 0 || order.compare(list.item(high - 1)->text(), text) <= 0) return high;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (order.compare(list.item(mid)->text(), text) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

} // namespace vox::qt
