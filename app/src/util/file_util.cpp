// FileUtil: the size text of the program's records and a few file and folder
// operations. wxWidgets' own error messages are silenced here: in a GUI
// program they would pop up as message boxes for what callers treat as a
// plain false or -1.
#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <charconv>
#include <string>
#include <system_error>

#include "util/file_util.h"
#include "util/user_folders.h"
#include "util/utf8.h"

namespace app {
namespace {

// printf's "%.1f" without its locale: GTK sets the user's locale at start-up.
wxString OneDecimal(double value) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
  return result.ec == std::errc() ? wxString::FromAscii(text, result.ptr - text) : wxString();
}

}  // namespace

wxString FileUtil::FormatSize(uint64_t bytes) {
  const double b = static_cast<double>(bytes);
  const double k = b / 1024;
  if (k < 1) return OneDecimal(b) + " B";
  const double m = k / 1024;
  if (m < 1) return OneDecimal(k) + " KB";
  const double g = m / 1024;
  if (g < 1) return OneDecimal(m) + " MB";
  return OneDecimal(g) + " GB";
}

bool FileUtil::MakeDir(const wxString& path, int mode) {
  wxLogNull quiet;
  return wxMkdir(path, mode);
}

bool FileUtil::RemoveDir(const wxString& path, int flags) {
  wxLogNull quiet;
  return wxDir::Remove(path, flags);
}

int64_t FileUtil::GetFileLength(const wxString& path) {
  wxLogNull quiet;
  wxFile file;
  if (!file.Open(path, wxFile::read)) return -1;
  return file.Length();
}

bool FileUtil::FileExists(const wxString& path) { return wxFile::Exists(path); }

bool FileUtil::PathExists(const wxString& path) { return FileExists(path) || wxDir::Exists(path); }

void FileUtil::ListFilesByExt(const wxString& folder, wxArrayString& list, const wxString& sample) {
  wxLogNull quiet;
  wxDir dir(folder);
  if (!dir.IsOpened()) return;
  const wxString extension = sample.AfterLast('.');
  wxString name;
  for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES); more; more = dir.GetNext(&name)) {
    if (name.AfterLast('.').Lower() == extension) list.Add(folder + "/" + name);
  }
}

wxString FileUtil::GetLogPath() {
  const wxString folder = GetDefaultFilesDir() + "/Log";
  if (!wxDir::Exists(folder)) MakeDir(folder, 0777);
  return folder + "/" + wxDateTime::Now().Format("%Y%m%d") + ".log";
}

void FileUtil::WriteLog(const wxString& text) {
  const wxString entry =
      text.empty() ? "# " + wxString('.', 45) + "\n" : "# " + wxDateTime::Now().Format("%H:%M:%S") + " " + text;
  const wxString path = GetLogPath();
  wxLogNull quiet;
  wxFile file(path, FileExists(path) ? wxFile::write_append : wxFile::write);
  if (!file.IsOpened()) return;
  const std::string bytes = ToUtf8(entry);
  file.Write(bytes.data(), bytes.size());
}

}  // namespace app
