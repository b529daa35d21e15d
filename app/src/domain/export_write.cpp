// Writing one page from the template, and copying one media file: the two
// ways the export puts a file into the output folder.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "domain/domain_export.h"
#include "util/posix_file.h"

namespace app {
namespace {

constexpr std::string_view kDataMarker = "var data = [];";
constexpr std::string_view kTitleMarker = "<title></title>";
// A page template is a few kilobytes; anything far larger is not one.
constexpr uint64_t kMaxTemplateBytes = uint64_t(64) << 20;

// The folder of a path and its last part.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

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
                                const std::string& title, OutputNames& names) {
  std::string text;
  if (!kvtool::ReadWholeFile(template_path.c_str(), kMaxTemplateBytes, text)) return false;
  const std::string_view whole(text);
  const size_t at = whole.find(kDataMarker);
  const auto [folder, name] = SplitPath(page_path);
  StagedFile page(folder);
  if (at == std::string_view::npos) {
    if (WriteTitled(page, {whole}, title)) names.Place(page, name);
    return false;  // written or not, the page lacks the items
  }
  const std::string_view rest = whole.substr(at + kDataMarker.size());
  return WriteTitled(page, {whole.substr(0, at), "var data = ", data, ";", rest}, title) &&
         !names.Place(page, name).empty();
}

bool DomainExport::CopyFile(const std::string& source, const std::string& destination, OutputNames& names) {
  // The source lies in a backup, which holds no links.
  UniqueFd in = kvtool::OpenRegularFile(source.c_str(), kvtool::Links::kRefuse);
  if (!in) return false;
  const auto [folder, name] = SplitPath(destination);
  StagedFile copy(folder);
  return copy.ok() && CopyContents(in.get(), copy.fd()) && !names.Place(copy, name).empty();
}

}  // namespace app
