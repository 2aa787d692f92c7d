#include "app/game.h"

#include "engine/io/application.h"
#include "platform/analytics_file.h"
#include "scenes/catalogue.h"

namespace zest {

void SetUpGame([[maybe_unused]] Surroundings surroundings) {
  RegisterScenesAndTemplates();
  Service<Analytics>::Provide(std::make_shared<AnalyticsFile>(Application::DataFolder()));
}

}  // namespace zest
