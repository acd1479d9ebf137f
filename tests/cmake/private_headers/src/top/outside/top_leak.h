#pragma once

#include "base/public.h"
#include "base/secret.h"
