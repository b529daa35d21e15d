// The program's small stateless operations: where the program and its
// resource files lie, the product's identity texts, the text form of file
// sizes, and a few file, folder and text operations.
#pragma once

#include <wx/arrstr.h>
#include <wx/stdpaths.h>
#include <wx/string.h>

#include <cstdint>
#include <string>

namespace app {

class AppUtil {
 public:
  virtual ~AppUtil() = default;

  // Takes the program's path once; call after the application object exists
  // and before any thread starts. Later calls change nothing.
  static void Init();
  // The program's folder; empty when the path holds no '/'.
  static wxString GetExeDir();
  // The parent of the program's folder, which holds every resource file.
  static wxString GetResourceDir();
  // Opens the folder in the desktop's file manager.
  static void ExploreDir(const wxString& folder);

  // `path` with every '\' made '/', cut before its last '/'; empty without one.
  static wxString CutAtLastSlash(const wxString& path);
};

// GetResourceDir() + "/option.cfg".
wxString GetOptionFilePath();

wxString GetCompanyName();
wxString GetProductName();
wxString GetProductCode();
wxString GetVersion();

class StringUtil {
 public:
  virtual ~StringUtil() = default;

  // The year of the program's compile date, such as "2013".
  static const char* GetBuildYear();
  // `source` with every occurrence of `search` replaced, scanning on behind
  // each inserted text; an empty `search` leaves the text as it is.
  static std::string ReplaceAll(const char* source, const char* search, const char* replacement);
  // True when `name` holds one of \ / * : ? " < > |; the first found is
  // appended to `found`.
  static bool FindInvalidFileChar(const wxString& name, wxString& found);
};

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

// A folder of the user's, or the empty text.
wxString GetSpecialFolder(wxStandardPaths::Dir dir);
wxString GetDocumentsDir();
// documents/<company><suffix>/<product>, creating both folders.
wxString GetDefaultOutputDir(const wxString& suffix);
wxString GetDefaultFilesDir();
wxString GetDefaultAppDir();
wxString GetDefaultConfigPath();

}  // namespace app
