// The fatal stops behind KvCheck.
#include "kv_base.h"

void KvFault() { __builtin_trap(); }
void KvFailInvalid() { KvFault(); }
void KvFailNull() { KvFault(); }
