#pragma once

/// Registers the private scheme and chooses the scene graph. Call it before the application object exists.
void setUpWebEngine();
