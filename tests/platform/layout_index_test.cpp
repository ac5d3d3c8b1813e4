// Reading the dialog layouts: the real files, every control kind, damaged XML.
#include "platform/resources.h"
#include "probe.h"
#include "support/layout_index.h"
#include "support/xml_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace vox::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string utf8(std::u8string_view s) {
    return std::string(s.begin(), s.end());
}

TEST(LayoutIndex, ReadsTheInfoBox) {
    Result<LayoutInfo> info = findLayout(resources::Catalog("voxlern"), "INFOBOX");
    ASSERT_TRUE(info.ok()) << info.error();
    EXPECT_EQ(info->name, "INFOBOX");
    EXPECT_EQ(info->caption, "Programm-Info");
    EXPECT_EQ(info->helpKeyword, "Programm-Info");
    std::vector<int> ids;
    for (const ControlInfo& c : info->controls)
        ids.push_back(c.id);
    EXPECT_THAT(ids, ElementsAre(101, 102, 1, 998));
    EXPECT_EQ(info->control(101)->kind, ControlKind::Static);
    EXPECT_EQ(info->control(101)->text, "");
    const ControlInfo* ok = info->control(1);
    EXPECT_EQ(ok->kind, ControlKind::Button);
    EXPECT_EQ(ok->text, "&OK");
    EXPECT_TRUE(ok->isDefault);
    EXPECT_FALSE(info->control(998)->isDefault);
    EXPECT_EQ(info->control(2), nullptr);

    Result<LayoutInfo> missing = findLayout(resources::Catalog("voxlern"), "NOSUCH");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "no layout dialogs/NOSUCH.ui");
}

TEST(LayoutIndex, EveryShippedLayoutReads) {
    for (const std::string& program : resources::programs()) {
        resources::Catalog catalog(program);
        for (const std::string& path : catalog.list("dialogs/")) {
            SCOPED_TRACE(program + "/" + path);
            std::string name(path.substr(8, path.size() - 8 - 3));
            Result<LayoutInfo> info = findLayout(catalog, name);
            ASSERT_TRUE(info.ok()) << info.error();
            EXPECT_EQ(info->name, name);
        }
    }
}

TEST(LayoutIndex, ReadsEveryControlKindAndItsFlags) {
    Result<LayoutInfo> info = parseLayout(probeLayout);
    ASSERT_TRUE(info.ok()) << info.error();
    EXPECT_EQ(info->caption, "Probe");
    EXPECT_EQ(info->helpKeyword, "Probe-Hilfe");
    struct Expected {
        int id;
        ControlKind kind;
        const char* text;
    };
    const Expected expected[] = {
        {110, ControlKind::Edit, ""},
        {111, ControlKind::Edit, "geheim"},
        {120, ControlKind::Static, "Start & Ziel"},
        {130, ControlKind::Check, "Mischen"},
        {140, ControlKind::Group, "Richtung"},
        {141, ControlKind::Radio, ""},
        {170, ControlKind::List, ""},
        {180, ControlKind::Combo, ""},
        {190, ControlKind::Meter, ""},
        {200, ControlKind::Button, "&Weiter"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        const ControlInfo* c = info->control(e.id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, e.kind);
        EXPECT_EQ(c->text, e.text);
    }
    EXPECT_EQ(info->control(110)->maxLength, 5);
    EXPECT_FALSE(info->control(110)->password);
    EXPECT_TRUE(info->control(111)->password);
    EXPECT_TRUE(info->control(130)->checked);
    EXPECT_TRUE(info->control(170)->sorted);
    EXPECT_FALSE(info->control(170)->multiSelect);
    EXPECT_TRUE(info->control(171)->multiSelect);
    EXPECT_FALSE(info->control(171)->sorted);
    EXPECT_THAT(info->control(171)->items, ElementsAre("eins", "zwei", "drei"));
    EXPECT_FALSE(info->control(200)->enabled);
    EXPECT_TRUE(info->control(1)->isDefault);
    // Radio groups: the group box, an unnamed group box, the dialog itself.
    EXPECT_EQ(info->control(141)->radioGroup, info->control(142)->radioGroup);
    EXPECT_EQ(info->control(151)->radioGroup, info->control(152)->radioGroup);
    EXPECT_EQ(info->control(161)->radioGroup, info->control(162)->radioGroup);
    EXPECT_NE(info->control(141)->radioGroup, info->control(151)->radioGroup);
    EXPECT_NE(info->control(151)->radioGroup, info->control(161)->radioGroup);
}

TEST(LayoutIndex, MoreClassesAndSettings) {
    Result<LayoutInfo> info = parseLayout(utf8(u8R"(<ui><widget class="QDialog" name="X">
        <property name="windowTitle"><string>Größe &#228;&#x20AC;<![CDATA[<&>]]></string></property>
        <widget class="QPlainTextEdit" name="id_1"><property name="plainText"><string>a
b</string></property></widget>
        <widget class="QTextEdit" name="id_2"><property name="readOnly"><bool>true</bool></property></widget>
        <widget class="QListWidget" name="id_3">
          <property name="sortingEnabled"><bool>true</bool></property>
          <property name="selectionMode"><enum>QAbstractItemView::MultiSelection</enum></property></widget>
        <widget class="QComboBox" name="id_4"><property name="editable"><bool>true</bool></property></widget>
        <widget class="QSpinBox" name="id_5"/>
        <widget class="QLineEdit" name="id_6"><property name="echoMode"><enum>QLineEdit::PasswordEchoOnEdit</enum></property></widget>
        <widget class="QRadioButton" name="id_7"><attribute name="buttonGroup"><string notr="true">g</string></attribute></widget>
        <widget class="QRadioButton" name="id_8"/>
        <widget class="QLabel" name="id_x"/>
        <widget class="QLabel" name="id_99999999999"/>
      </widget></ui>)"));
    ASSERT_TRUE(info.ok()) << info.error();
    EXPECT_EQ(info->caption, "Größe ä€<&>");
    EXPECT_EQ(info->control(1)->kind, ControlKind::MultiLineEdit);
    EXPECT_EQ(info->control(1)->text, "a\nb");
    EXPECT_EQ(info->control(2)->kind, ControlKind::MultiLineEdit);
    EXPECT_TRUE(info->control(2)->readOnly);
    EXPECT_TRUE(info->control(3)->sorted);
    EXPECT_TRUE(info->control(3)->multiSelect);
    EXPECT_TRUE(info->control(4)->editable);
    EXPECT_EQ(info->control(5)->kind, ControlKind::Other);
    EXPECT_TRUE(info->control(6)->password);
    EXPECT_NE(info->control(7)->radioGroup, info->control(8)->radioGroup);
    EXPECT_EQ(info->controls.size(), 8u); // names that are no id are left out
}

TEST(LayoutIndex, DamagedFilesGiveErrors) {
    struct Case {
        std::string source;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"", "no root element"},
        {"<ui>", "element <ui> not closed"},
        {"<ui></uu>", "end tag </uu> does not match"},
        {"<ui><widget></ui>", "does not match"},
        {"<ui a=1/>", "quoted value expected for a"},
        {"<ui a=\"1\" a=\"2\"/>", "attribute a twice"},
        {"<ui a=\"1\"b=\"2\"/>", "blank expected"},
        {"<ui>&nbsp;</ui>", "unknown reference &nbsp;"},
        {"<ui>&#0;</ui>", "unknown reference"},
        {"<ui>&#xD800;</ui>", "unknown reference"},
        {"<ui>& </ui>", "unterminated reference"},
        {"<ui/><ui/>", "a second root element"},
        {"x<ui/>", "text outside the root element"},
        {"<!DOCTYPE ui><ui/>", "declarations are not supported"},
        {"<ui><!-- offen</ui>", "unterminated comment"},
        {"<?xml version=\"1.0\"", "unterminated processing instruction"},
        {"<ui>\n<widget\n", "line 3: unterminated start tag"},
        {"<dialog/>", "root element <dialog> is not <ui>"},
        {"<ui><class>X</class></ui>", "no root widget"},
        {"<ui><widget class=\"QDialog\" name=\"X\"><widget class=\"QLabel\" name=\"id_5\"/>"
         "<widget class=\"QLabel\" name=\"id_5\"/></widget></ui>",
         "control id 5 appears twice"},
        {std::string(300, '<'), "malformed start tag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Result<LayoutInfo> info = parseLayout(c.source);
        ASSERT_FALSE(info.ok());
        EXPECT_THAT(info.error(), HasSubstr(c.error));
    }
}

TEST(LayoutIndex, SurvivesCutsAndDeepNesting) {
    std::string source(*resources::find("voxlern/dialogs/INFOBOX.ui"));
    std::size_t end = source.rfind("</ui>") + 5;
    for (std::size_t n = 0; n < end; ++n)
        ASSERT_FALSE(parseLayout(source.substr(0, n)).ok()) << "cut at " << n;
    EXPECT_TRUE(parseLayout(source.substr(0, end)).ok());

    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    EXPECT_THAT(parseXml(deep).error(), HasSubstr("nested too deeply"));
    std::string fine = "<ui>";
    for (std::size_t i = 1; i < xmlMaxDepth; ++i)
        fine += "<a>";
    for (std::size_t i = 1; i < xmlMaxDepth; ++i)
        fine += "</a>";
    EXPECT_TRUE(parseXml(fine + "</ui>").ok());
}

} // namespace
} // namespace vox::test
