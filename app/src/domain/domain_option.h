// The option file (the product's web addresses and the update address) and
// the update check that fetches the update document and answers the top
// window with EVT_UPDATE_RESULT. GUI thread only.
#pragma once

#include <wx/string.h>
#include <wx/xml/xml.h>

#include <array>

class wxInputStream;
class wxURL;

namespace app {

class DomainOption {
 public:
  DomainOption() = default;
  explicit DomainOption(const wxString& path);
  virtual ~DomainOption() = default;

  void SetPath(const wxString& path) { path_ = path; }

  // Reads the seven values: the child nodes of the root's first child, in
  // document order whatever their kind or name (a comment gives the empty
  // text). False when the file does not load (no value changes) or holds
  // fewer than seven (those read are kept).
  bool Load();
  // True when the file exists, is well-formed XML and has a root element.
  bool LoadFile();

  wxString GetHelpUrl() const { return values_[kHelp]; }
  wxString GetSupportUrl() const { return values_[kSupport]; }
  wxString GetProductPageUrl() const { return values_[kProductPage]; }

  // How long the update check waits on the server, in seconds, per step
  // (connecting, each read): kUpdateTimeout unless set.
  void SetUpdateTimeout(long seconds) { update_timeout_ = seconds; }

  // Fetches the update document, blocking for at most the connection's
  // timeout, and queues one EVT_UPDATE_RESULT to the top window: the latest
  // version of the product, or the empty text when the address is not a URL,
  // the fetch fails or no entry names the product. Without a top window
  // nobody is told.
  void CheckUpdate();
  void FetchUpdate(wxURL& url);
  // The latest version named in the document on `stream`, or the empty text.
  static wxString ParseUpdateXml(wxInputStream& stream);
  // For each child of the root in order: the attribute after the first one
  // whose value is `key`; a later child's answer replaces an earlier one.
  // The empty text when none answers or the document has no root.
  static wxString FindLatestVersion(const wxXmlDocument& document, const wxString& key);

 private:
  enum Value { kHelp = 0, kSupport = 2, kUpdate = 4, kProductPage = 5, kValueCount = 7 };

  // The check blocks the GUI thread; an unanswering server must not hold it long.
  static constexpr long kUpdateTimeout = 10;

  wxString path_;
  wxXmlDocument document_;
  long update_timeout_ = kUpdateTimeout;
  std::array<wxString, kValueCount> values_;
};

// The program's options; the application object creates and deletes it.
extern DomainOption* theDomainOption;

// Dotted versions compared part by part as numbers, a missing part counting
// as 0: negative when `a` is older than `b`, 0 when the same, else positive.
int CompareVersion(const wxString& a, const wxString& b);

}  // namespace app
