// Boundary matching of item keys against manifest paths through one hash index.
#include "kind/path_match.h"

#include <algorithm>
#include <unordered_map>

#include "kind/kind.h"
#include "kvtool/kv_file.h"

namespace kvib {
namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// The keys of the items: each distinct key maps to its first item, and every
// item knows that first item of its key.
class KeyIndex {
 public:
  explicit KeyIndex(const std::vector<std::string_view>& keys) : headOf_(keys.size(), kNone) {
    heads_.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i].empty()) continue;
      headOf_[i] = heads_.try_emplace(keys[i], i).first->second;
      maxSlashes_ = std::max(maxSlashes_, static_cast<size_t>(std::count(keys[i].begin(), keys[i].end(), '/')));
      if (keys[i].size() >= lengths_.size()) lengths_.resize(keys[i].size() + 1, false);
      lengths_[keys[i].size()] = true;
    }
  }

  size_t HeadOf(size_t item) const { return headOf_[item]; }
  bool empty() const { return heads_.empty(); }

  // Calls visit(head) for each key that `path` equals or ends with after a
  // "/": the whole path, then the suffixes after its last slashes.
  template <typename Visit>
  void ForEachMatch(std::string_view path, Visit&& visit) const {
    VisitKey(path, visit);
    // A key holding n slashes can only start right after one of the last n+1
    // slashes of the path, so no more suffixes than that are looked up.
    size_t end = path.size();
    for (size_t seen = 0; seen <= maxSlashes_ && end > 0; ++seen) {
      const size_t slash = path.rfind('/', end - 1);
      if (slash == std::string_view::npos) break;
      VisitKey(path.substr(slash + 1), visit);
      end = slash;
    }
  }

 private:
  template <typename Visit>
  void VisitKey(std::string_view key, Visit& visit) const {
    // Most candidates have a length that no key has, and need no hashing.
    if (key.size() >= lengths_.size() || !lengths_[key.size()]) return;
    const auto it = heads_.find(key);
    if (it != heads_.end()) visit(it->second);
  }

  std::unordered_map<std::string_view, size_t> heads_;
  std::vector<size_t> headOf_;
  size_t maxSlashes_ = 0;
  std::vector<bool> lengths_;  // lengths_[n]: some key has n bytes
};

bool InFolders(const std::string& path, const std::vector<std::string_view>& folders) {
  if (folders.empty()) return true;
  return std::any_of(folders.begin(), folders.end(),
                     [&](std::string_view folder) { return path.compare(0, folder.size(), folder) == 0; });
}

// The record that each key's first item gets; a later record replaces an earlier one.
std::vector<const Mbdb::MBFileRecord*> ChooseRecords(const Mbdb* mbdb, const KeyIndex& index, size_t count,
                                                     const MatchRule& rule) {
  std::vector<const Mbdb::MBFileRecord*> chosen(count, nullptr);
  for (const Mbdb::MBFileRecord* record : *KvCheck(mbdb)->GetRecords()) {
    const std::string& path = KvCheck(record)->path;
    if (!InFolders(path, rule.folders)) continue;
    if (rule.share == RecordShare::EveryMatch) {
      index.ForEachMatch(path, [&](size_t head) { chosen[head] = record; });
    } else {
      size_t first = kNone;  // a key's first item is its lowest index
      index.ForEachMatch(path, [&](size_t head) { first = std::min(first, head); });
      if (first != kNone) chosen[first] = record;
    }
  }
  return chosen;
}

}  // namespace

std::vector<MatchedFile> MatchFiles(const Mbdb* mbdb, const std::vector<std::string_view>& keys,
                                    const MatchRule& rule) {
  const KeyIndex index(keys);
  std::vector<MatchedFile> files(keys.size());
  // Without a key no record can match: the manifest is not walked.
  if (index.empty()) return files;
  const std::vector<const Mbdb::MBFileRecord*> chosen = ChooseRecords(mbdb, index, keys.size(), rule);
  for (size_t i = 0; i < keys.size(); ++i) {
    const size_t head = index.HeadOf(i);
    if (head == kNone) continue;
    // Under FirstMatch a record went to one item only, never to the others of its key.
    const Mbdb::MBFileRecord* record = rule.share == RecordShare::EveryMatch ? chosen[head] : chosen[i];
    if (record == nullptr) continue;
    files[i].path = FullPath(mbdb, record);
    // A backup holds no links: one in a file's place counts as a missing file.
    files[i].size = kvtool::RegularFileSize(files[i].path.c_str(), kvtool::Links::kRefuse);
  }
  return files;
}

}  // namespace kvib
