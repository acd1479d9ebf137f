#pragma once

#include "base/secret.h"
