#pragma once

#include "engine/Clock.h"
#include "nlohmann/json.hpp"
#include "playerstatus/Roster.h"
