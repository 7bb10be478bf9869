#pragma once

#include "Local/Routes/RouteTable.h"

// Stickers: ready-made pictures that belong to no set. A pack is a folder of them.

Response stickerPacks(Context& context, const Request& request);
Response stickerItems(Context& context, const Request& request);
Response serveSticker(Context& context, const Request& request);

/// Makes the pack if it is new, and replaces a sticker of the same file name.
Response addSticker(Context& context, const Request& request);

/// Copies the sticker into the set's layer assets.
Response placeSticker(Context& context, const Request& request);
