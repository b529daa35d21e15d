// The per-user folders of the program: documents, and the output, files and
// configuration places below it.
#pragma once

#include <wx/stdpaths.h>
#include <wx/string.h>

namespace app {

// A folder of the user's, or the empty text.
wxString GetSpecialFolder(wxStandardPaths::Dir dir);
wxString GetDocumentsDir();
// documents/<company><suffix>/<product>, creating both folders.
wxString GetDefaultOutputDir(const wxString& suffix);
wxString GetDefaultFilesDir();
wxString GetDefaultAppDir();
wxString GetDefaultConfigPath();

}  // namespace app
