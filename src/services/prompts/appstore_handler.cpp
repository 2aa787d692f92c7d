#include "services/prompts/appstore_handler.h"

#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "engine/io/application.h"

namespace zest {

void AppstoreHandler::OpenAppInStore() {
  isInStore = true;
  Application::OpenLink(Prefs::GetString(SharedPreferences::packageURL));
}

void AppstoreHandler::appstoreClosed() {
  isInStore = false;
  Log::Info("AppstoreHandler:: Appstore closed.");
}

void AppstoreHandler::OnForeground() {
  if (isInStore) appstoreClosed();
}

}  // namespace zest
