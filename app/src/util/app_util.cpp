// AppUtil and the identity texts: the program's folder, the resource folder
// beside it, and the names and version of the product.
#include "util/app_util.h"

#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "util/app_version.h"

namespace app {
namespace {

// Taken once; worker threads read it too, so it never changes afterwards.
const wxString& ProgramPath() {
  static const wxString path = wxStandardPaths::Get().GetExecutablePath();
  return path;
}

}  // namespace

void AppUtil::Init() { ProgramPath(); }

wxString AppUtil::CutAtLastSlash(const wxString& path) {
  wxString slashed(path);
  slashed.Replace("\\", "/");
  int last = slashed.Find('/', true);
  return last == wxNOT_FOUND ? wxString() : slashed.Left(last);
}

wxString AppUtil::GetExeDir() { return CutAtLastSlash(ProgramPath()); }

wxString AppUtil::GetResourceDir() { return CutAtLastSlash(GetExeDir()); }

void AppUtil::ExploreDir(const wxString& folder) { wxLaunchDefaultApplication(folder); }

wxString GetOptionFilePath() { return AppUtil::GetResourceDir() + "/option.cfg"; }

wxString GetCompanyName() { return wxString::FromAscii("Harvolen"); }

wxString GetProductName() {
  wxString name = wxString::FromAscii("Harvolen+Pellucid+Restore");
  name.Replace("+", " ");
  return name;
}

wxString GetProductCode() { return wxString::FromAscii("PR_PELLUCID_HARVO"); }

wxString GetVersion() { return wxString::FromAscii(KV_APP_VERSION); }

}  // namespace app
