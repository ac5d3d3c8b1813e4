#pragma once
// What the code uic makes of a layout needs around it (it is compiled without includes
// of its own): the widget classes it names, with ours in place of two of them.

#include "compiled_layouts.h"
#include "cp1252_input.h"
#include "layout_loader.h"
#include "prog_meter_slot.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include <type_traits>

namespace vox::qt::compiled {

// Found before Qt's own names by the code in the namespaces below.
using QPlainTextEdit = Cp1252PlainTextEdit;
using ProgMeter = ProgMeterSlot;

// The root a layout's setupUi takes: QDialog or QWidget.
template <class Ui, class Root> Root* rootOf(void (Ui::*)(Root*));

template <class Ui> QWidget* build(QWidget* owner) {
    using Root = std::remove_pointer_t<decltype(rootOf(&Ui::setupUi))>;
    Root* root = nullptr;
    if constexpr (std::is_same_v<Root, QDialog>)
        root = new LayoutDialog(owner);
    else
        root = new QWidget(owner);
    Ui controls;
    controls.setupUi(root);
    return root;
}

} // namespace vox::qt::compiled
