#pragma once

#include "Local/WebEngineSetup.h"

#include <QApplication>

/// The application object of a tool that renders pages but needs no display.
inline QApplication headlessApplication(int& argc, char**& argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    setUpWebEngine(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return QApplication(argc, argv);
}
