// OpenOptionPage: the option's address, handed to the browser seam.
#include "window/option_pages.h"

#include "domain/domain_option.h"
#include "window/browser.h"

namespace app {

void OpenOptionPage(wxString (DomainOption::*page)() const) {
  if (theDomainOption == nullptr) return;
  const wxString address = (theDomainOption->*page)();
  // An option file without the page: the browser is not started on nothing.
  if (!address.empty()) Browser::Open(address);
}

}  // namespace app
