#pragma once
// A layout with one control of every kind and a dialog procedure driven by lambdas,
// for the tests of the scripted backend.

#include "platform/control_id.h"
#include "platform/dialog.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace vox::test {

inline constexpr std::string_view probeLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- test layout -->
<ui version="4.0">
 <class>PROBE</class>
 <widget class="QDialog" name="PROBE">
  <property name="windowTitle"><string>Probe</string></property>
  <property name="helpKeyword" stdset="0"><string>Probe-Hilfe</string></property>
  <layout class="QVBoxLayout" name="rows">
   <item><widget class="QLineEdit" name="id_110">
    <property name="maxLength"><number>5</number></property></widget></item>
   <item><widget class="QLineEdit" name="id_111">
    <property name="echoMode"><enum>QLineEdit::Password</enum></property>
    <property name="text"><string>geheim</string></property></widget></item>
   <item><widget class="QLabel" name="id_120">
    <property name="text"><string>Start &amp; Ziel</string></property></widget></item>
   <item><widget class="QCheckBox" name="id_130">
    <property name="text"><string>Mischen</string></property>
    <property name="checked"><bool>true</bool></property></widget></item>
   <item><widget class="QGroupBox" name="id_140">
    <property name="title"><string>Richtung</string></property>
    <layout class="QVBoxLayout" name="directions">
     <item><widget class="QRadioButton" name="id_141">
      <property name="checked"><bool>true</bool></property></widget></item>
     <item><widget class="QRadioButton" name="id_142"/></item>
    </layout></widget></item>
   <item><widget class="QGroupBox" name="modes">
    <layout class="QVBoxLayout" name="modeRows">
     <item><widget class="QRadioButton" name="id_151">
      <property name="checked"><bool>true</bool></property></widget></item>
     <item><widget class="QRadioButton" name="id_152"/></item>
    </layout></widget></item>
   <item><widget class="QRadioButton" name="id_161"/></item>
   <item><widget class="QRadioButton" name="id_162"/></item>
   <item><widget class="QListWidget" name="id_170">
    <property name="sorted" stdset="0"><bool>true</bool></property></widget></item>
   <item><widget class="QListWidget" name="id_171">
    <property name="selectionMode"><enum>QAbstractItemView::ExtendedSelection</enum></property>
    <item><property name="text"><string>eins</string></property></item>
    <item><property name="text"><string>zwei</string></property></item>
    <item><property name="text"><string>drei</string></property></item>
   </widget></item>
   <item><widget class="QComboBox" name="id_180">
    <item><property name="text"><string>rot</string></property></item>
    <item><property name="text"><string>blau</string></property></item>
   </widget></item>
   <item><widget class="ProgMeter" name="id_190"/></item>
   <item><widget class="QPushButton" name="id_200">
    <property name="text"><string>&amp;Weiter</string></property>
    <property name="enabled"><bool>false</bool></property></widget></item>
   <item><widget class="QPushButton" name="id_1">
    <property name="text"><string>&amp;OK</string></property>
    <property name="default"><bool>true</bool></property></widget></item>
   <item><widget class="QPushButton" name="id_2">
    <property name="text"><string>Abbruch</string></property></widget></item>
   <item><widget class="QPushButton" name="id_998">
    <property name="text"><string>&amp;Hilfe</string></property></widget></item>
  </layout>
 </widget>
</ui>
)";

// Its name and controls; besides these, the standard buttons ui::okButton,
// ui::cancelButton and ui::helpButton.
namespace PROBE {
inline constexpr ui::LayoutName name{"PROBE"};
inline constexpr ui::ControlId word{110};      // edit, at most 5 characters
inline constexpr ui::ControlId password{111};  // password edit, "geheim"
inline constexpr ui::ControlId label{120};     // static text
inline constexpr ui::ControlId shuffle{130};   // check box, checked
inline constexpr ui::ControlId direction{140}; // group box of the next two radios
inline constexpr ui::ControlId forward{141};   // checked
inline constexpr ui::ControlId backward{142};
inline constexpr ui::ControlId modeOne{151}; // in an unnamed group box, checked
inline constexpr ui::ControlId modeTwo{152};
inline constexpr ui::ControlId looseOne{161}; // radios outside any group box
inline constexpr ui::ControlId looseTwo{162};
inline constexpr ui::ControlId sorted{170};   // sorted list
inline constexpr ui::ControlId multiple{171}; // multi-selection list "eins", "zwei", "drei"
inline constexpr ui::ControlId colour{180};   // combo box "rot", "blau"
inline constexpr ui::ControlId meter{190};    // ProgMeter
inline constexpr ui::ControlId next{200};     // disabled button
// An id the layout does not have.
inline constexpr ui::ControlId absent{555};
} // namespace PROBE

struct Command {
    ui::ControlId id;
    ui::Notify notify;
    friend bool operator==(const Command&, const Command&) = default;
};

// Logs every command; `onInit`, `onShown` and `onCommand` (returning "handled") are
// optional.
struct Procedure : ui::DialogProcedure {
    std::function<void(ui::Dialog&)> onInit, onShown;
    std::function<bool(ui::Dialog&, ui::ControlId, ui::Notify)> onCommand;
    std::vector<Command> commands;

    void init(ui::Dialog& d) override {
        if (onInit) onInit(d);
    }
    void shown(ui::Dialog& d) override {
        if (onShown) onShown(d);
    }
    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        commands.push_back({id, n});
        return onCommand ? onCommand(d, id, n) : false;
    }
};

} // namespace vox::test
