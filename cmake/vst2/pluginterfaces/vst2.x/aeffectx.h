// FST declares everything in one header.
#pragma once

#include "aeffect.h"
