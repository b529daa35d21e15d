// The ten kinds with the names their benchmarks carry.
#pragma once

#include "kv_ib.h"

namespace bench {

struct NamedKind {
  KindCode code;
  const char* name;
};

inline constexpr NamedKind kKinds[] = {{KindCallHistory, "CallHistory"}, {KindContact, "Contact"},
                                       {KindSms, "Sms"},                 {KindNote, "Note"},
                                       {KindSafari, "Safari"},           {KindCalendar, "Calendar"},
                                       {KindReminder, "Reminder"},       {KindVoiceMemo, "VoiceMemo"},
                                       {KindCameraRoll, "CameraRoll"},   {KindPhotoStream, "PhotoStream"}};

}  // namespace bench
