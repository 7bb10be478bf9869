#pragma once

#include "Local/Compose/Warmups.h"
#include "Local/Script/CoreJS.h"
#include "Local/Storage/LocalDatabase.h"
#include "Local/Storage/LocalLibrary.h"
#include "Local/Storage/RenderCache.h"

#include <QUrl>

#include <chrono>

class HTMLRenderer;

/// What a started backend lends to its handlers. Every member may be used from any of the backend's threads.
struct Context {
    const LocalLibrary& library;
    LocalDatabase& database;
    CoreJS& core;
    const QUrl& lookupAddress;
    std::chrono::milliseconds lookupLimit;
    HTMLRenderer& renderer;
    /// Everything under `output/`.
    RenderCache cache;
    Warmups warmups;
};
