// The one record that frees something of its own: a photo's thumbnail.
#include "domain/kind_obj.h"

#include <wx/bitmap.h>

#include "kv_track.h"

namespace app {

Photo::~Photo() { kvDELETE("include/domain/kind_obj", 283, thumbnail); }

}  // namespace app
