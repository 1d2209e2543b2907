#pragma once

// The part of the platform that nearly every source file needs. It is the precompiled header.

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/content/Call.h"
#include "platform/content/Content.h"
#include "platform/content/Fields.h"
#include "platform/core/Application.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"
