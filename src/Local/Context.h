#pragma once

#include "Local/Storage/LocalLibrary.h"

class HTMLRenderer;

/// What a started backend lends to its handlers. Every member may be used from any of the backend's threads.
struct Context {
    const LocalLibrary& library;
    HTMLRenderer& renderer;
};
