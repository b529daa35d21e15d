// Where the program and its resource files lie, and the product's identity
// texts.
#pragma once

#include <wx/string.h>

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

}  // namespace app
