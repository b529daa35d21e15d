// FileUtil: the text form of file sizes and a few file and folder operations.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>

namespace app {

class FileUtil {
 public:
  virtual ~FileUtil() = default;

  // "0.0 B", "1.5 KB", "1024.0 KB", "1.0 MB", "5120.0 GB": one decimal, the
  // unit chosen before rounding, a point whatever the locale.
  static wxString FormatSize(uint64_t bytes);

  // Creates one folder (its parent must exist); false when it could not.
  static bool MakeDir(const wxString& path, int mode);
  // wxDir::Remove with `flags` (wxPATH_RMDIR_*).
  static bool RemoveDir(const wxString& path, int flags);
  // The file's length, or -1 when it cannot be opened.
  static int64_t GetFileLength(const wxString& path);
  static bool FileExists(const wxString& path);
  // A file or a folder.
  static bool PathExists(const wxString& path);
  // Appends folder + "/" + name for each plain, visible file of `folder` whose
  // extension, lower-cased, equals the extension of `sample` (the whole
  // sample when it has no '.').
  static void ListFilesByExt(const wxString& folder, wxArrayString& list, const wxString& sample);
  // The log file of today, below GetDefaultFilesDir()/Log, which it creates.
  static wxString GetLogPath();
  // Appends "# hh:mm:ss text" to today's log; an empty text writes a line of dots.
  static void WriteLog(const wxString& text);
};

}  // namespace app
