#pragma once

#include "../Roster.h"
#include "playerstatus/Roster.h"
