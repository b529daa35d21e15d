// Opening the product's web pages that the option file names (help, support,
// product page) in the user's browser, as the tool bar, the title bar's menu
// and the update result do.
#pragma once

#include <wx/string.h>

namespace app {

class DomainOption;

// The page `page` of the program's options through the browser seam; nothing
// while the options are not loaded or name no such page. A browser that
// cannot start is not told.
void OpenOptionPage(wxString (DomainOption::*page)() const);

}  // namespace app
