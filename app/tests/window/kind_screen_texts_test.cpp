// Records of unusual size on the data-kind screen, over a stand-in service:
// notes of 100,000 lines, of one 4 MB line and of 20 lines show the first
// line of each value, bounded, in every column, drawn on one line inside its
// cell; their rows tick and select as any other; a photo's label likewise.
#include <gtest/gtest.h>
#include <wx/window.h>
#include <wx/renderer.h>

#include <string>
#include <vector>

#include "apptest/picture_kit.h"
#include "apptest/program_moves.h"
#include "apptest/render.h"
#include "apptest/stand_in_service.h"
#include "kind_screen_fixture.h"
#include "kv_ib.h"
#include "window/content/photo_cells.h"
#include "window/text_measure.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

const std::string kEllipsis = "\xE2\x80\xA6";

// "Line 0\nLine 1\n..." up to line `count` - 1, each line ended.
std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "Line " + std::to_string(i) + "\n";
  return text;
}

// One line of about 4 MB: words without a line end.
std::string LongLine() {
  std::string text;
  while (text.size() < (4u << 20)) text += "word ";
  return text;
}

// `text` as a failure prints it: a text longer than any bounded one is
// given by its start and size.
std::string Printed(const wxString& text) {
  const std::string utf8 = text.utf8_string();
  if (utf8.size() <= 300) return utf8;
  return utf8.substr(0, 40) + "... (" + std::to_string(utf8.size()) + " bytes)";
}

// A note as the reader gives it, and what its row shows in each column.
struct NoteCase {
  const char* name;
  std::string date;
  std::string title;
  std::string body;
  std::vector<std::string> shown;
};

std::vector<NoteCase> NoteCases() {
  const std::string line = LongLine();
  return {
      {"short", "2014-01-01 10:00:00", "Groceries", "Milk, eggs", {"2014-01-01 10:00:00", "Groceries", "Milk, eggs"}},
      {"100,000 lines", "2014-01-02 10:00:00", Lines(3), Lines(100000),
       {"2014-01-02 10:00:00", "Line 0" + kEllipsis, "Line 0" + kEllipsis}},
      {"one 4 MB line", "2014-01-03 10:00:00", line, line,
       {"2014-01-03 10:00:00", line.substr(0, 256) + kEllipsis, line.substr(0, 256) + kEllipsis}},
      {"20 lines", "\n2014-01-04\n10:00:00", Lines(20), Lines(20),
       {"2014-01-04" + kEllipsis, "Line 0" + kEllipsis, "Line 0" + kEllipsis}},
  };
}

plist_t NotesResult() {
  plist_t notes = plist_new_array();
  for (const NoteCase& note : NoteCases()) {
    plist_array_append_item(notes, Dict({{"create_date", Str(note.date.c_str())},
                                         {"title", Str(note.title.c_str())},
                                         {"body", Str(note.body.c_str())}}));
  }
  return notes;
}

class KindScreenTexts : public KindScreenTest {
 protected:
  KindScreenTexts() {
    service_.ListEntry("Stand-in Phone");
    for (KindCode code = 0; code < Device::kKindCount; ++code) service_.SetResult(code, [] { return Array({}); });
    service_.SetResult(KindNote, NotesResult);
    service_.SetResult(KindCameraRoll, [] {
      const std::string name = "IMG_0001.JPG\n" + Lines(100000);
      return Array({Dict({{"file_name", Str(name.c_str())}, {"path", Str("/nowhere/IMG_0001.JPG")}})});
    });
  }
  void SetUp() override {
    OpenFrame();
    ASSERT_EQ(frame()->Backups().size(), 1u);
    ChooseAndWait(*frame()->Backups().front());
  }

  // The ink of cell (row, col) of the list grid drawn by its renderer on a
  // memory DC, as the grid draws it; in column 0, right of the check box.
  wxRect CellInk(int row, int col) {
    BvGrid& grid = *screen().list_grid();
    const wxRect rect(wxPoint(0, 0), grid.CellToRect(row, col).GetSize());
    const wxImage drawn = RenderedCell(*grid.GetCellRendererPtr(row, col), grid, row, col, rect, false, rect.GetSize());
    wxRect area = rect;
    if (col == 0) {
      const int past_box = 2 + wxRendererNative::Get().GetCheckBoxSize(&grid).x + 1;
      area.x += past_box;
      area.width -= past_box;
    }
    return InkBox(drawn, {ColourAt(drawn, 0, 0)}, area);
  }

  StandInService service_;
};

TEST_F(KindScreenTexts, EachCellShowsTheFirstLineOfItsValueBounded) {
  SelectKind(KindNote);
  const std::vector<NoteCase> notes = NoteCases();
  BvGrid& grid = *screen().list_grid();
  ASSERT_EQ(grid.GetNumberRows(), int(notes.size()));
  const Note* big = RecordAt<Note>(*screen().list_table()->list(), 1);
  EXPECT_TRUE(big->body.utf8_string() == notes[1].body) << "the record keeps the whole text";

  for (size_t row = 0; row < notes.size(); ++row) {
    std::vector<std::string> shown;
    for (const wxString& text : RowTexts(int(row))) shown.push_back(Printed(text));
    shown.resize(3);
    EXPECT_EQ(shown, notes[row].shown) << notes[row].name;
  }

  // Drawn on one line: a many-line value centred in its row would show its
  // middle lines, top to bottom.
  const int line = MeasureText("Line 0", grid.GetDefaultCellFont()).y;
  for (size_t row = 0; row < notes.size(); ++row) {
    for (int col = 0; col < 3; ++col) {
      const wxRect ink = CellInk(int(row), col);
      EXPECT_FALSE(ink.IsEmpty()) << notes[row].name << ", column " << col;
      EXPECT_LE(ink.height, line) << notes[row].name << ", column " << col;
    }
  }
}

TEST_F(KindScreenTexts, TheLongNotesRowsTickAndSelectAsAnyOther) {
  SelectKind(KindNote);
  BvGrid& grid = *screen().list_grid();
  for (const int row : {1, 2}) {
    // The user's click on the tick's cell, as the mouse gives it.
    app::ClickCell(grid, row, 0);
    grid.Update();
    EXPECT_TRUE(screen().list_table()->IsTicked(row));
    EXPECT_TRUE(grid.IsInSelection(row, 2));
  }
  EXPECT_EQ(screen().list_table()->TickedRows(), (std::vector<int>{1, 2}));
}

TEST_F(KindScreenTexts, APhotosLabelIsTheFirstLineOfItsNameBounded) {
  SelectKind(KindCameraRoll);
  ASSERT_TRUE(WaitIdle());
  RwPhotoCheckCellRender* cell = PhotoCellAt(*screen().camera_roll_grid(), 0, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(Printed(cell->label()), "IMG_0001.JPG" + kEllipsis);
}

}  // namespace
}  // namespace app
