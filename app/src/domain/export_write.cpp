// Writing one page from the template, and copying one media file: the two
// ways the export puts a file into the output folder.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "domain/domain_export.h"
#include "util/posix_file.h"

namespace app {
namespace {

constexpr std::string_view kDataMarker = "var data = [];";
constexpr std::string_view kTitleMarker = "<title></title>";
// A page template is a few kilobytes; anything far larger is not one.
constexpr uint64_t kMaxTemplateBytes = uint64_t(64) << 20;

// Writes the pieces one after another, the first title marker among them
// given `title`. The marker never spans two pieces: the pieces around the data
// hold no '<', and neither 'v' nor ';' stands in the marker.
bool WriteTitled(StagedFile& page, std::initializer_list<std::string_view> pieces, std::string_view title) {
  bool titled = false;
  for (std::string_view piece : pieces) {
    const size_t at = titled ? std::string_view::npos : piece.find(kTitleMarker);
    if (at == std::string_view::npos) {
      if (!page.Write(piece.data(), piece.size())) return false;
      continue;
    }
    titled = true;
    for (std::string_view part : {piece.substr(0, at), std::string_view("<title>"), title, std::string_view("</title>"),
                                  piece.substr(at + kTitleMarker.size())}) {
      if (!page.Write(part.data(), part.size())) return false;
    }
  }
  return true;
}

}  // namespace

bool DomainExport::FillTemplate(const std::string& template_path, const std::string& page_path, const std::string& data,
                                const std::string& title) {
  std::string text;
  if (!kvtool::ReadWholeFile(template_path.c_str(), kMaxTemplateBytes, text)) return false;
  const std::string_view whole(text);
  const size_t at = whole.find(kDataMarker);
  StagedFile page(page_path);
  if (at == std::string_view::npos) {
    if (WriteTitled(page, {whole}, title)) page.Commit();
    return false;  // written or not, the page lacks the items
  }
  const std::string_view rest = whole.substr(at + kDataMarker.size());
  return WriteTitled(page, {whole.substr(0, at), "var data = ", data, ";", rest}, title) && page.Commit();
}

bool DomainExport::CopyFile(const std::string& source, const std::string& destination) {
  // The source lies in a backup, which holds no links.
  UniqueFd in = kvtool::OpenRegularFile(source.c_str(), kvtool::Links::kRefuse);
  if (!in) return false;
  StagedFile copy(destination);
  return copy.ok() && CopyContents(in.get(), copy.fd()) && copy.Commit();
}

}  // namespace app
