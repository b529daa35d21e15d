// The baseline that each kind is measured against: the same statements run
// with sqlite3_exec on the same files, with a callback that reads every
// column's text, and nothing else.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kv_ib.h"

namespace bench {

// A file that a reader opens and the statements it runs there; a property
// list has none.
struct Source {
  const char* domain;
  const char* path;
  std::vector<const char*> statements;
};

// The files that QueryKind of `code` reads on a fresh list, in order: the
// call and message kinds also read the address book, for the names.
std::vector<Source> SourcesOf(KindCode code);
// Each of the nine files once: what a whole scan reads beside the manifest.
std::vector<Source> AllSources();

// Reads `source` of the backup at `folder` (ending with '/'): opened
// read-only as the readers open it, each statement run to its end, the
// database closed. A property list is read and parsed whole. Returns the
// bytes of text seen, so that nothing is optimised away.
size_t RunBaseline(const std::string& folder, const Source& source);

// The largest share, in percent, of its step budget that one statement of
// `source` takes as the readers run it; 0 for a property list.
double StepBudgetPercent(const std::string& folder, const Source& source);

}  // namespace bench
