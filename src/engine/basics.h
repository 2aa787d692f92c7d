// What nearly every component of the game uses. Widgets, particles, animators and the web are included apart.
#pragma once

#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
