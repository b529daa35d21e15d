// OpenOptionPage: the option's address, handed to the browser seam.
#include "window/option_pages.h"

#include "domain/domain_option.h"
#include "window/browser.h"

namespace app {

void OpenOptionPage(wxString (DomainOption::*page)() const) {
  if (theDomainOption != nullptr) Browser::Open((theDomainOption->*page)());
}

}  // namespace app
