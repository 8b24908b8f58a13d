#include "Record.h"
#include "definitions/Record.h"
