// The data text of a page: compact JSON whose strings escape what JSON needs
// and what could end or upset the page's script, and nothing else.
#include <gtest/gtest.h>

#include <string>

#include "domain/domain_export.h"
#include "export_test_kit.h"

namespace app {
namespace {

std::string CellJson(const std::string& cell) {
  ExportTable table;
  DomainExport::AddRow(table, cell);
  return DomainExport::ToJson(table);
}

TEST(ExportTable, CompactRowsOfStrings) {
  ExportTable table;
  EXPECT_EQ(DomainExport::ToJson(table), "[]");
  ExportTable empty_first;
  DomainExport::AddRow(empty_first, "", wxString());
  EXPECT_EQ(DomainExport::ToJson(empty_first), R"([["",""]])");
  DomainExport::AddRow(table, "Name", "Phone Number");
  DomainExport::AddRow(table);  // adds nothing
  DomainExport::AddRow(table, std::string("Ann"), wxString(L"L\u00E9e"), "");
  DomainExport::AddRow(table, "");
  EXPECT_EQ(DomainExport::ToJson(table), "[[\"Name\",\"Phone Number\"],[\"Ann\",\"L\xC3\xA9" "e\",\"\"],[\"\"]]");
}

struct EscapeCase {
  const char* name;
  std::string cell;
  std::string json;  // the cell as written between the quotes
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class CellEscapeTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(CellEscapeTest, WritesAndReadsBack) {
  const EscapeCase& c = GetParam();
  const std::string json = CellJson(c.cell);
  EXPECT_EQ(json, "[[\"" + c.json + "\"]]");
  EXPECT_EQ(ParseRows(json), (Rows{{c.cell}}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellEscapeTest,
    testing::Values(
        EscapeCase{"quote_and_backslash", "say \"hi\" C:\\x", R"(say \"hi\" C:\\x)"},
        EscapeCase{"short_control_escapes", "\b\t\n\f\r", R"(\b\t\n\f\r)"},
        EscapeCase{"other_controls_as_hex", std::string("\x00\x01\x1B\x1F", 4), R"(\u0000\u0001\u001B\u001F)"},
        EscapeCase{"slash_delete_and_utf8_unchanged", "a/b\x7F\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xD7\xA9",
                   "a/b\x7F\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xD7\xA9"},
        EscapeCase{"script_end", "</script><script>x()</script>",
                   R"(\u003c/script\u003e\u003cscript\u003ex()\u003c/script\u003e)"},
        EscapeCase{"comment_and_entity", "<!-- &amp; -->", R"(\u003c!-- \u0026amp; --\u003e)"},
        EscapeCase{"line_and_paragraph_separators", "a\xE2\x80\xA8" "b\xE2\x80\xA9" "c", R"(a\u2028b\u2029c)"},
        EscapeCase{"neighbours_of_the_separators_unchanged", "\xE2\x80\xA7\xE2\x80\xAA\xE2\x80",
                   "\xE2\x80\xA7\xE2\x80\xAA\xE2\x80"},
        EscapeCase{"escaped_backslash_before_markup", "\\<", R"(\\\u003c)"}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
