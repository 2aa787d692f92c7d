/*
 * Walks the list of linked statics and restores each one.
 */
#include "engine/core/static.h"

namespace zest {

void Resettable::ResetAll() {
  for (Resettable* each = first; each; each = each->next) each->Restore();
}

}  // namespace zest
