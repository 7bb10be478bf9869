#pragma once

#include "Local/WebEngineSetup.h"

/// The application object of a tool that renders pages but needs no display.
inline WebEngineApplication headlessApplication(int& argc, char**& argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setQuitOnLastWindowClosed(false);
    return WebEngineApplication(argc, argv);
}
