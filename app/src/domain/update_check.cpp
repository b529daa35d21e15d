// DomainOption's update check and the comparison of two version texts.
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/log.h>
#include <wx/url.h>
#include <wx/window.h>

#include <algorithm>
#include <memory>

#include "domain/domain_option.h"
#include "util/app_util.h"
#include "util/task_events.h"

namespace app {
namespace {

// The receiver is looked up only now: the socket's waits may run the event
// loop, and the window of the fetch's start may be gone.
void PostUpdateResult(const wxString& version) {
  wxWindow* top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
  if (top == nullptr) return;
  auto* event = new wxCommandEvent(EVT_UPDATE_RESULT, 0);
  event->SetString(version);
  top->GetEventHandler()->QueueEvent(event);
}

// The leading digits of one part of a version, without leading zeros, so
// that numbers of any length compare by length first.
wxString NumberOf(const wxArrayString& parts, size_t index) {
  if (index >= parts.size()) return wxString();
  const wxString& part = parts[index];
  size_t end = 0;
  while (end < part.size() && part[end] >= '0' && part[end] <= '9') ++end;
  size_t start = 0;
  while (start < end && part[start] == '0') ++start;
  return part.substr(start, end - start);
}

int CompareNumbers(const wxString& a, const wxString& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int order = a.compare(b);
  return (order > 0) - (order < 0);
}

}  // namespace

void DomainOption::CheckUpdate() {
  wxURL url(values_[kUpdate]);
  FetchUpdate(url);
}

void DomainOption::FetchUpdate(wxURL& url) {
  wxString version;
  // An address that is not a URL answers too, so that the user sees the failure.
  if (url.GetError() == wxURL_NOERR) {
    url.GetProtocol().SetTimeout(update_timeout_);
    std::unique_ptr<wxInputStream> stream(url.GetInputStream());
    if (stream) version = ParseUpdateXml(*stream);
  }
  PostUpdateResult(version);
}

wxString DomainOption::ParseUpdateXml(wxInputStream& stream) {
  if (!stream.IsOk()) return wxString();
  // A broken document reaches the user as the failed check only.
  wxLogNull quiet;
  wxXmlDocument document;
  if (!document.Load(stream, "UTF-8")) return wxString();
  return FindLatestVersion(document, GetProductName());
}

wxString DomainOption::FindLatestVersion(const wxXmlDocument& document, const wxString& key) {
  wxString latest;
  const wxXmlNode* root = document.GetRoot();
  if (root == nullptr) return latest;
  for (const wxXmlNode* child = root->GetChildren(); child != nullptr; child = child->GetNext()) {
    // The key as the last attribute names no version.
    for (const wxXmlAttribute* attribute = child->GetAttributes(); attribute != nullptr && attribute->GetNext() != nullptr;
         attribute = attribute->GetNext()) {
      if (attribute->GetValue() == key) {
        latest = attribute->GetNext()->GetValue();
        break;
      }
    }
  }
  return latest;
}

int CompareVersion(const wxString& a, const wxString& b) {
  const wxArrayString partsA = wxSplit(a, '.', '\0');
  const wxArrayString partsB = wxSplit(b, '.', '\0');
  const size_t count = std::max(partsA.size(), partsB.size());
  for (size_t i = 0; i < count; ++i) {
    const int order = CompareNumbers(NumberOf(partsA, i), NumberOf(partsB, i));
    if (order != 0) return order;
  }
  return 0;
}

}  // namespace app
