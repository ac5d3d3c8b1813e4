#pragma once
// Answering modal windows from a timer, and a test layout with every kind of control.

#include "platform/control_id.h"
#include "platform/resources.h"
#include "platform/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <type_traits>

namespace vox::qt::test {

// The bytes of a resource such as "voxlern/dialogs/INFOBOX.ui"; empty when missing.
inline QByteArray resourceBytes(std::string_view path) {
    const auto data = vox::resources::find(path);
    return data ? QByteArray(data->data(), static_cast<qsizetype>(data->size())) : QByteArray();
}

// A resource path within its folder: "dialogs/INFOBOX.ui" for "voxlern/dialogs/INFOBOX.ui".
inline std::string_view withinFolder(std::string_view path) {
    return path.substr(path.find('/') + 1);
}

// A main window with a title and nothing else.
inline vox::ui::MainWindowSpec plainWindow(std::string windowClass, std::string title) {
    vox::ui::MainWindowSpec windowSpec;
    windowSpec.windowClass = std::move(windowClass);
    windowSpec.title = std::move(title);
    return windowSpec;
}

// The widget of a loaded layout that shows control `id` (named "id_<number>").
template <class T = QWidget> T* controlWidget(const QWidget* root, vox::ui::ControlId id) {
    return root->findChild<T*>(QStringLiteral("id_%1").arg(number(id)));
}

// The hub's resources, for tests that load a layout directly.
inline const vox::resources::Catalog& testCatalog() {
    static const vox::resources::Catalog catalog("voxlern");
    return catalog;
}

// Calls `answer` once a modal window of type T is up. When none comes within
// `timeoutMs`, or the answer leaves it open that long, the test fails and the
// window is closed, so nothing hangs.
template <class T = QWidget>
void whenModal(std::function<void(std::type_identity_t<T>*)> answer, int timeoutMs = 5000) {
    auto* timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        *waited += 20;
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            answer(modal);
            QTimer::singleShot(timeoutMs, [window = QPointer<QWidget>(modal)] {
                if (!window || !window->isVisible()) return;
                ADD_FAILURE() << "the answer left the modal window open";
                window->hide();
            });
            return;
        }
        if (*waited > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal window appeared";
            while (QWidget* w = QApplication::activeModalWidget())
                w->hide();
        }
    });
    timer->start(20);
}

// A key press carrying its text, as a keyboard with that character would send it.
inline void typeText(QWidget* target, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

inline void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

// Every control kind our layouts use, and the standard buttons.
namespace TESTDIALOG {
inline constexpr vox::ui::LayoutName name{"TESTDIALOG"};
inline constexpr vox::ui::ControlId entry{101};
inline constexpr vox::ui::ControlId password{102};
inline constexpr vox::ui::ControlId multiLine{103};
inline constexpr vox::ui::ControlId sortedList{104};
inline constexpr vox::ui::ControlId multiList{105}; // extended selection, unsorted
inline constexpr vox::ui::ControlId checkBox{106};
inline constexpr vox::ui::ControlId forward{107}; // checked
inline constexpr vox::ui::ControlId backward{108};
inline constexpr vox::ui::ControlId direction{109}; // the group box of both
inline constexpr vox::ui::ControlId label{110};
inline constexpr vox::ui::ControlId meter{111};
} // namespace TESTDIALOG
inline const char testLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TESTDIALOG</class>
 <widget class="QDialog" name="TESTDIALOG">
  <property name="windowTitle"><string>Testdialog</string></property>
  <property name="helpKeyword" stdset="0"><string>Programm-Info</string></property>
  <layout class="QVBoxLayout" name="rows">
   <item><widget class="QLabel" name="id_110"><property name="text"><string>Beschriftung</string></property></widget></item>
   <item><widget class="QLineEdit" name="id_101"/></item>
   <item><widget class="QLineEdit" name="id_102"><property name="echoMode"><enum>QLineEdit::Password</enum></property></widget></item>
   <item><widget class="QPlainTextEdit" name="id_103"/></item>
   <item><widget class="QListWidget" name="id_104"><property name="sorted" stdset="0"><bool>true</bool></property></widget></item>
   <item><widget class="QListWidget" name="id_105"><property name="selectionMode"><enum>QAbstractItemView::ExtendedSelection</enum></property></widget></item>
   <item><widget class="QCheckBox" name="id_106"><property name="text"><string>&amp;Prüfen</string></property></widget></item>
   <item>
    <widget class="QGroupBox" name="id_109">
     <property name="title"><string>Richtung</string></property>
     <layout class="QVBoxLayout" name="radios">
      <item><widget class="QRadioButton" name="id_107"><property name="text"><string>Hin</string></property><property name="checked"><bool>true</bool></property></widget></item>
      <item><widget class="QRadioButton" name="id_108"><property name="text"><string>Zurück</string></property></widget></item>
     </layout>
    </widget>
   </item>
   <item><widget class="ProgMeter" name="id_111"/></item>
   <item><widget class="QPushButton" name="id_1"><property name="text"><string>&amp;OK</string></property><property name="default"><bool>true</bool></property></widget></item>
   <item><widget class="QPushButton" name="id_2"><property name="text"><string>&amp;Abbruch</string></property></widget></item>
   <item><widget class="QPushButton" name="id_998"><property name="text"><string>&amp;Hilfe</string></property></widget></item>
  </layout>
 </widget>
 <resources/>
 <connections/>
</ui>
)";

} // namespace vox::qt::test
