#pragma once

#include "definitions/Record.h"
