// DomainOption's option file: the seven values under the root's first child.
#include "domain/domain_option.h"

#include <wx/filefn.h>
#include <wx/log.h>

namespace app {

DomainOption* theDomainOption = nullptr;

DomainOption::DomainOption(const wxString& path) : path_(path) {}

bool DomainOption::LoadFile() {
  if (!wxFileExists(path_)) return false;
  // A broken option file leaves the values empty and is not reported.
  wxLogNull quiet;
  return document_.Load(path_, "UTF-8") && document_.GetRoot() != nullptr;
}

bool DomainOption::Load() {
  if (!LoadFile()) return false;
  const wxXmlNode* group = document_.GetRoot()->GetChildren();
  const wxXmlNode* node = group != nullptr ? group->GetChildren() : nullptr;
  for (size_t i = 0; i < values_.size(); ++i) {
    if (node == nullptr) return false;
    values_[i] = node->GetNodeContent();
    if (i == kUpdate) values_[i] += "-update.xml";
    node = node->GetNext();
  }
  return true;
}

}  // namespace app
