// The per-user folders of the program: documents, and the output, files and
// configuration places below it.
#include "util/app_util.h"
#include "util/file_util.h"
#include "util/user_folders.h"

namespace app {

wxString GetSpecialFolder(wxStandardPaths::Dir dir) { return wxStandardPaths::Get().GetUserDir(dir); }

wxString GetDocumentsDir() { return wxStandardPaths::Get().GetDocumentsDir(); }

wxString GetDefaultOutputDir(const wxString& suffix) {
  wxString path = GetDocumentsDir();
  path.Replace("\\", "/");
  path += "/" + GetCompanyName() + suffix;
  FileUtil::MakeDir(path, 0777);
  path += "/" + GetProductName();
  FileUtil::MakeDir(path, 0777);
  return path;
}

wxString GetDefaultFilesDir() { return GetDefaultOutputDir(" files"); }

wxString GetDefaultAppDir() { return GetDefaultOutputDir(wxString()); }

wxString GetDefaultConfigPath() { return GetDefaultFilesDir() + "/" + GetProductCode() + ".cfg"; }

}  // namespace app
