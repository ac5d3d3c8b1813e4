// Reading the dialog layouts: the real files, every control kind, damaged XML.
#include "layout/voxlern/INFOBOX.h"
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
using namespace vox::layout::voxlern;

// In C++20 a u8 literal consists of char8_t, which does not convert to std::string; the bytes are
// copied unchanged.
std::string utf8(std::u8string_view s) {
    return std::string(s.begin(), s.end());
}

TEST(LayoutIndex, ReadsTheInfoBox) {
    Result<LayoutInfo> info = findLayout(resources::Catalog("voxlern"), INFOBOX::name);
    ASSERT_TRUE(info.ok()) << info.error();
    EXPECT_EQ(info->name, INFOBOX::name.text);
    EXPECT_EQ(info->caption, "Programm-Info");
    EXPECT_EQ(info->helpKeyword, "Programm-Info");
    std::vector<ui::ControlId> ids;
    for (const ControlInfo& c : info->controls)
        ids.push_back(c.id);
    // The controls must come in the order of the layout file, because ElementsAre compares
    // position by position.
    EXPECT_THAT(ids,
                ElementsAre(INFOBOX::version, INFOBOX::versionDate, INFOBOX::ok, INFOBOX::help));
    EXPECT_EQ(info->control(INFOBOX::version)->kind, ControlKind::Static);
    EXPECT_EQ(info->control(INFOBOX::version)->text, "");
    const ControlInfo* ok = info->control(INFOBOX::ok);
    EXPECT_EQ(ok->kind, ControlKind::Button);
    EXPECT_EQ(ok->text, "&OK");
    EXPECT_TRUE(ok->isDefault);
    EXPECT_FALSE(info->control(INFOBOX::help)->isDefault);
    // An id that the layout lacks gives a null pointer rather than an error. The lookups above are
    // dereferenced directly since the list of ids has just been compared.
    EXPECT_EQ(info->control(ui::cancelButton), nullptr);

    Result<LayoutInfo> missing = findLayout(resources::Catalog("voxlern"), "NOSUCH");
    EXPECT_FALSE(missing.ok());
    // The error names the path that was looked for, built from the layout name.
    EXPECT_EQ(missing.error(), "no layout dialogs/NOSUCH.ui");
}

TEST(LayoutIndex, EveryShippedLayoutReads) {
    for (const std::string& program : resources::programs()) {
        resources::Catalog catalog(program);
        for (const std::string& path : catalog.list("dialogs/")) {
            SCOPED_TRACE(program + "/" + path);
            // The layout name is the path without "dialogs/" (8 characters) and ".ui" (3). The 18
            // characters of dialogs/INFOBOX.ui leave the 7 of INFOBOX.
            std::string name(path.substr(8, path.size() - 8 - 3));
            Result<LayoutInfo> info = findLayout(catalog, name);
            ASSERT_TRUE(info.ok()) << info.error();
            // The name inside the file must agree with the file name, since programs look a layout
            // up by the one and the reader reports the other.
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
        ui::ControlId id;
        ControlKind kind;
        const char* text;
    };
    // One control for each kind in the probe layout. The texts are stored as written there:
    // "&Weiter" keeps the mark for its access key, and the label keeps its ampersand as a plain
    // character.
    const Expected expected[] = {
        {PROBE::word, ControlKind::Edit, ""},
        {PROBE::password, ControlKind::Edit, "geheim"},
        {PROBE::label, ControlKind::Static, "Start & Ziel"},
        {PROBE::shuffle, ControlKind::Check, "Mischen"},
        {PROBE::direction, ControlKind::Group, "Richtung"},
        {PROBE::forward, ControlKind::Radio, ""},
        {PROBE::sorted, ControlKind::List, ""},
        {PROBE::colour, ControlKind::Combo, ""},
        {PROBE::meter, ControlKind::Meter, ""},
        {PROBE::next, ControlKind::Button, "&Weiter"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        const ControlInfo* c = info->control(e.id);
        // The assertion ends the test here, before a missing control is dereferenced in the next
        // lines.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, e.kind);
        EXPECT_EQ(c->text, e.text);
    }
    EXPECT_EQ(info->control(PROBE::word)->maxLength, 5);
    EXPECT_FALSE(info->control(PROBE::word)->password);
    EXPECT_TRUE(info->control(PROBE::password)->password);
    EXPECT_TRUE(info->control(PROBE::shuffle)->checked);
    EXPECT_TRUE(info->control(PROBE::sorted)->sorted);
    // The two lists carry opposite flags, so a reader that mixes up sorting and multiple selection
    // fails on one of them.
    EXPECT_FALSE(info->control(PROBE::sorted)->multiSelect);
    EXPECT_TRUE(info->control(PROBE::multiple)->multiSelect);
    EXPECT_FALSE(info->control(PROBE::multiple)->sorted);
    EXPECT_THAT(info->control(PROBE::multiple)->items, ElementsAre("eins", "zwei", "drei"));
    EXPECT_FALSE(info->control(PROBE::next)->enabled);
    EXPECT_TRUE(info->control(ui::okButton)->isDefault);
    // Radio groups: the group box, an unnamed group box, the dialog itself.
    EXPECT_EQ(info->control(PROBE::forward)->radioGroup,
              info->control(PROBE::backward)->radioGroup);
    EXPECT_EQ(info->control(PROBE::modeOne)->radioGroup, info->control(PROBE::modeTwo)->radioGroup);
    EXPECT_EQ(info->control(PROBE::looseOne)->radioGroup,
              info->control(PROBE::looseTwo)->radioGroup);
    EXPECT_NE(info->control(PROBE::forward)->radioGroup, info->control(PROBE::modeOne)->radioGroup);
    EXPECT_NE(info->control(PROBE::modeOne)->radioGroup,
              info->control(PROBE::looseOne)->radioGroup);
}

TEST(LayoutIndex, MoreClassesAndSettings) {
    // The constants match the widget names below: id_1 is plainText, id_2 richText and so on.
    constexpr ui::ControlId plainText{1}, richText{2}, list{3}, combo{4}, spin{5},
        passwordOnEdit{6}, groupedRadio{7}, looseRadio{8};
    // The title mixes plain text, a decimal and a hexadecimal character reference and a CDATA
    // section, which must be joined into one string. The line break inside the plain text is part
    // of the data, so the source line after it must stay unindented.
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
    EXPECT_EQ(info->control(plainText)->kind, ControlKind::MultiLineEdit);
    EXPECT_EQ(info->control(plainText)->text, "a\nb");
    EXPECT_EQ(info->control(richText)->kind, ControlKind::MultiLineEdit);
    EXPECT_TRUE(info->control(richText)->readOnly);
    EXPECT_TRUE(info->control(list)->sorted);
    EXPECT_TRUE(info->control(list)->multiSelect);
    EXPECT_TRUE(info->control(combo)->editable);
    // A widget class the reader does not know is still listed, with the kind Other, so its id can
    // be found.
    EXPECT_EQ(info->control(spin)->kind, ControlKind::Other);
    EXPECT_TRUE(info->control(passwordOnEdit)->password);
    // One button belongs to a named button group and the other to none, so they are separate
    // although both lie directly in the dialog.
    EXPECT_NE(info->control(groupedRadio)->radioGroup, info->control(looseRadio)->radioGroup);
    // Ten widgets are nested in the dialog. id_x has no number and id_99999999999 is too large for
    // an id, which leaves eight.
    EXPECT_EQ(info->controls.size(), 8u); // names that are no id are left out
}

TEST(LayoutIndex, DamagedFilesGiveErrors) {
    struct Case {
        const char* name;
        std::string source;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"empty file", "", "no root element"},
        {"root not closed", "<ui>", "element <ui> not closed"},
        {"wrong end tag", "<ui></uu>", "end tag </uu> does not match"},
        {"child not closed", "<ui><widget></ui>", "does not match"},
        {"unquoted value", "<ui a=1/>", "quoted value expected for a"},
        {"attribute twice", "<ui a=\"1\" a=\"2\"/>", "attribute a twice"},
        {"no blank between attributes", "<ui a=\"1\"b=\"2\"/>", "blank expected"},
        {"named entity", "<ui>&nbsp;</ui>", "unknown reference &nbsp;"},
        {"reference to NUL", "<ui>&#0;</ui>", "unknown reference"},
        {"reference to a surrogate", "<ui>&#xD800;</ui>", "unknown reference"},
        {"lone ampersand", "<ui>& </ui>", "unterminated reference"},
        {"two roots", "<ui/><ui/>", "a second root element"},
        {"text before the root", "x<ui/>", "text outside the root element"},
        {"doctype", "<!DOCTYPE ui><ui/>", "declarations are not supported"},
        {"comment not closed", "<ui><!-- offen</ui>", "unterminated comment"},
        {"processing instruction not closed", "<?xml version=\"1.0\"",
         "unterminated processing instruction"},
        {"start tag not closed", "<ui>\n<widget\n", "line 3: unterminated start tag"},
        {"wrong root element", "<dialog/>", "root element <dialog> is not <ui>"},
        {"no widget", "<ui><class>X</class></ui>", "no root widget"},
        {"duplicate control id",
         "<ui><widget class=\"QDialog\" name=\"X\"><widget class=\"QLabel\" name=\"id_5\"/>"
         "<widget class=\"QLabel\" name=\"id_5\"/></widget></ui>",
         "control id 5 appears twice"},
        {"only open brackets", std::string(300, '<'), "malformed start tag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result<LayoutInfo> info = parseLayout(c.source);
        // The assertion has to come first, because the error text is meaningful only for a failed
        // result.
        ASSERT_FALSE(info.ok());
        EXPECT_THAT(info.error(), HasSubstr(c.error));
    }
}

TEST(LayoutIndex, SurvivesCutsAndDeepNesting) {
    std::string source(*resources::find("voxlern/dialogs/INFOBOX.ui"));
    // The 5 is the length of "</ui>". White space behind the root element is left out of the cuts,
    // since a file that loses just that is still complete.
    std::size_t end = source.rfind("</ui>") + 5;
    // Each shorter beginning must give an error, from the empty text at n = 0 up to the file
    // without its last ">". The whole length then has to parse, which shows that the failures came
    // from the cuts.
    for (std::size_t n = 0; n < end; ++n)
        ASSERT_FALSE(parseLayout(source.substr(0, n)).ok()) << "cut at " << n;
    EXPECT_TRUE(parseLayout(source.substr(0, end)).ok());

    std::string deep;
    // 100000 open elements would exhaust the stack of a recursive reader that has no limit; the
    // parser has to stop with an error.
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    EXPECT_THAT(parseXml(deep).error(), HasSubstr("nested too deeply"));
    std::string fine = "<ui>";
    // The root counts as the first level, so the loop starts at 1 and adds xmlMaxDepth - 1
    // elements. This is exactly the deepest nesting allowed.
    for (std::size_t i = 1; i < xmlMaxDepth; ++i)
        fine += "<a>";
    for (std::size_t i = 1; i < xmlMaxDepth; ++i)
        fine += "</a>";
    EXPECT_TRUE(parseXml(fine + "</ui>").ok());
}

} // namespace
} // namespace vox::test
